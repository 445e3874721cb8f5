#pragma once

#include "zuvo_state/src/container.h"

#include <QtGlobal>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace zuvo::ui {

enum class ExitResponse { exit, cancel };

// The program's cancelable exit as a page sees it: every registered handler is asked before
// the program quits, and any of them may refuse.
class ProgramExit {
public:
    using Handler = std::function<QCoro::Task<ExitResponse>()>;

    virtual ~ProgramExit() = default;
    // `cancelled` runs when a request that this handler allowed ended in cancel all the same.
    virtual quint64 addHandler(Handler handler, std::function<void()> cancelled = {}) = 0;
    virtual void removeHandler(quint64 id) = 0;
    // Asks the handlers and quits when all of them allow it.
    virtual QCoro::Task<ExitResponse> request() = 0;
};

// None where the program has no exit handshake.
inline const auto programExitProvider =
    state::Provider<std::shared_ptr<ProgramExit>>::withDefault("programExitProvider");

} // namespace zuvo::ui
