#pragma once

// Blocks on a task in a nested event loop and rethrows what it threw
// (QCoro 0.8's waitFor never returns when the task throws).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <exception>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>

namespace zuvo::testing {

template <typename T> T waitFor(QCoro::Task<T> task) {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr thrown;
    using Slot = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
    Slot value{};
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
            } else {
                value.emplace(co_await std::move(task));
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        loop.exec();
    }
    if (thrown) {
        std::rethrow_exception(thrown);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*value);
    }
}

template <typename A> inline constexpr bool isTask = false;
template <typename T> inline constexpr bool isTask<QCoro::Task<T>> = true;

// Any other awaitable, such as an endpoint's pending answer (which does not move).
template <typename A>
requires(!isTask<A>) auto waitFor(A awaitable) {
    using T = decltype(awaitable.await_resume());
    auto task = [&awaitable]() -> QCoro::Task<T> { co_return co_await std::move(awaitable); };
    return zuvo::testing::waitFor(task());
}

// Runs the event loop until `done` holds or `ms` have passed; answers whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

} // namespace zuvo::testing
