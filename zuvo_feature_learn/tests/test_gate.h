#pragma once

#include <QCoreApplication>
#include <coroutine>
#include <utility>

namespace zuvo::feature::learn::test {

inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// Holds the fake's answers while `held`, until opened; every waiting call goes on then.
struct Gate {
    std::vector<std::coroutine_handle<>> waiting;
    bool held = false;
    struct Wait {
        Gate* gate;
        bool await_ready() const noexcept { return !gate->held; }
        void await_suspend(std::coroutine_handle<> h) { gate->waiting.push_back(h); }
        void await_resume() const noexcept {}
    };
    void open() {
        held = false;
        for (auto h : std::exchange(waiting, {})) {
            h.resume();
        }
    }
};

} // namespace zuvo::feature::learn::test
