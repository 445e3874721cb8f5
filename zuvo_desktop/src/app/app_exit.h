#pragma once

#include "zuvo_ui/src/program_exit.h"

#include <QtGlobal>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>

namespace zuvo::desktop {

using ui::ExitResponse;

// The cancelable application exit: every registered handler is asked in turn, and the
// process quits only when all of them allow it. The running program owns the one instance.
class AppExit : public ui::ProgramExit {
public:
    // `cancelled` runs when a request that this handler allowed ended in cancel all the same
    // (a later handler refused it).
    quint64 addHandler(Handler handler, std::function<void()> cancelled = {}) override;
    void removeHandler(quint64 id) override;

    // Asks the handlers (a request while one is being answered answers cancel) and, when all
    // allow it, quits the event loop. The object must outlive the request.
    QCoro::Task<ExitResponse> request() override;

private:
    struct Entry {
        Handler ask;
        std::function<void()> cancelled;
    };
    std::map<quint64, Entry> handlers_;
    quint64 nextId_ = 0;
    bool asking_ = false;
};

} // namespace zuvo::desktop
