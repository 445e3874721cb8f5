#pragma once

#include <QtGlobal>
#include <qcoro/qcorotask.h>

#include <functional>

namespace zuvo::desktop {

enum class ExitResponse { exit, cancel };

// The cancelable application exit: every registered handler is asked in turn, and the
// process quits only when all of them allow it.
class AppExit {
public:
    using Handler = std::function<QCoro::Task<ExitResponse>()>;

    static quint64 addHandler(Handler handler);
    static void removeHandler(quint64 id);

    // Asks the handlers (a request while one is being answered answers cancel) and, when all
    // allow it, quits the event loop.
    static QCoro::Task<ExitResponse> request();
};

} // namespace zuvo::desktop
