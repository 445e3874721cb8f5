#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

namespace zuvo::core {

// Starts a task nobody awaits (a sink's flush, a timer's drain). Whatever it throws is
// swallowed: background work must never end the process, and the program writes no log.
// `what` names the work, for reading the code and the debugger.
inline void runDetached(QCoro::Task<> task, [[maybe_unused]] const char* what = "background task") {
    [](QCoro::Task<> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
    }(std::move(task));
}

// The same, then `then` once the task has ended, however it ended.
inline void runDetached(QCoro::Task<> task, std::function<void()> then,
                        [[maybe_unused]] const char* what = "background task") {
    [](QCoro::Task<> t, std::function<void()> after) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
        if (after) {
            after();
        }
    }(std::move(task), std::move(then));
}

} // namespace zuvo::core
