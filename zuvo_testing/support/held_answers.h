#pragma once

// Test helpers for controllers: a gate that holds a fake's answer until opened, and a
// telemetry sink that keeps what it is given.

#include "zuvo_core/src/telemetry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <qcoro/qcorotask.h>
#include <vector>

namespace zuvo::testing {

// `co_await gate.wait()` suspends until `open`; every waiter resumes then. An `opened()` gate
// lets calls through until it is closed.
struct Gate {
    bool isOpen = false;
    std::vector<std::coroutine_handle<>> waiting;

    struct Wait {
        Gate* gate;
        bool await_ready() const noexcept { return gate->isOpen; }
        void await_suspend(std::coroutine_handle<> h) { gate->waiting.push_back(h); }
        void await_resume() const noexcept {}
    };
    static Gate opened() {
        Gate gate;
        gate.isOpen = true;
        return gate;
    }
    Wait wait() { return Wait{this}; }
    // Whether a call waits at the gate.
    bool holding() const { return !waiting.empty(); }
    // Holds the calls that come from now on.
    void close() { isOpen = false; }
    void open() {
        isOpen = true;
        auto resumed = std::move(waiting);
        waiting.clear();
        for (auto h : resumed) {
            h.resume();
        }
    }
};

// A clock moved by hand: `sleep` suspends until `advance` passes its due time.
struct ManualClock {
    qint64 now = 0;
    std::vector<std::pair<qint64, std::coroutine_handle<>>> sleepers;

    struct Sleep {
        ManualClock* clock;
        qint64 due;
        bool await_ready() const noexcept { return due <= clock->now; }
        void await_suspend(std::coroutine_handle<> h) { clock->sleepers.push_back({due, h}); }
        void await_resume() const noexcept {}
    };
    QCoro::Task<> sleep(std::chrono::milliseconds ms) { co_await Sleep{this, now + ms.count()}; }
    // Wakes each sleeper at its due time, in order.
    void advance(qint64 ms) {
        const qint64 until = now + ms;
        while (true) {
            auto next =
                std::min_element(sleepers.begin(), sleepers.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
            if (next == sleepers.end() || next->first > until) {
                break;
            }
            now = next->first;
            auto h = next->second;
            sleepers.erase(next);
            h.resume();
        }
        now = until;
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
    // The properties of each event named `name`, as JSON text.
    QStringList props(const QString& name) const {
        QStringList out;
        for (const auto& e : named(name)) {
            out.append(QString::fromStdString(e.props.dump()));
        }
        return out;
    }
};

} // namespace zuvo::testing
