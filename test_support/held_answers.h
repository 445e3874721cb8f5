#pragma once

// Test helpers for controllers: a gate that holds a fake's answer until opened, and a
// telemetry sink that keeps what it is given.

#include "zuvo_core/src/telemetry.h"

#include <QList>
#include <QString>
#include <coroutine>
#include <vector>

namespace zuvo::test {

// `co_await gate.wait()` suspends until `open`; every waiter resumes then.
struct Gate {
    bool isOpen = false;
    std::vector<std::coroutine_handle<>> waiting;

    struct Wait {
        Gate* gate;
        bool await_ready() const noexcept { return gate->isOpen; }
        void await_suspend(std::coroutine_handle<> h) { gate->waiting.push_back(h); }
        void await_resume() const noexcept {}
    };
    Wait wait() { return Wait{this}; }
    void open() {
        isOpen = true;
        auto resumed = std::move(waiting);
        waiting.clear();
        for (auto h : resumed) {
            h.resume();
        }
    }
};

struct TelemetryRecorder final : core::TelemetrySink {
    QList<core::TelemetryEvent> events;
    void record(core::TelemetryEvent e) override { events.append(std::move(e)); }
    QStringList names() const {
        QStringList out;
        for (const auto& e : events) {
            out.append(e.name);
        }
        return out;
    }
    QList<core::TelemetryEvent> named(const QString& name) const {
        QList<core::TelemetryEvent> out;
        for (const auto& e : events) {
            if (e.name == name) {
                out.append(e);
            }
        }
        return out;
    }
};

} // namespace zuvo::test
