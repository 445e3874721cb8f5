#pragma once

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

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

// Starts `task` on what `held` points at (a controller, by any pointer), when it points at
// something: `runOn(order_, &OrderController::refresh, "order refresh")`. `task` may be a
// member function or anything callable with the object.
template <class Held, class Task>
void runOn(const Held& held, Task&& task, const char* what = "background task") {
    if (held) {
        runDetached(std::invoke(std::forward<Task>(task), *held), what);
    }
}

} // namespace zuvo::core
