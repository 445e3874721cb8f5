/*
 * Lets a test script answers ahead of the code under test, then pump the Qt event loop until a
 * condition holds or a time has passed. A script hands out its queued answers in order, one per
 * call, and a held one stays suspended until the test opens its gate. The recorders keep what they
 * receive in public members for the test to read.
 */
#pragma once

// Fakes shared by the bell and search tests: a router that records where it went, a toaster
// that keeps its toasts, and a container over them.

#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_testing/support/held_answers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace zuvo::testing {

class RecordingRouter final : public desktop::Navigation {
public:
    QStringList went;
    QString location() const override { return went.isEmpty() ? QString() : went.last(); }
    void go(const QString& location) override {
        went.append(location);
        emit locationChanged();
    }
};

class RecordingToaster final : public desktop::DesktopToaster {
public:
    struct Toast {
        QString title;
        QString body;
        Action onClick;
    };
    QList<Toast> toasts;
    QStringList titles() const {
        QStringList out;
        for (const auto& t : toasts) {
            out.append(t.title);
        }
        return out;
    }
    QCoro::Task<> show(QString title, QString body, Action onClick) override {
        toasts.append({title, body, onClick});
        co_return;
    }
};

// Answers one call with the first scripted answer; a held answer waits for its gate.
template <class T> class Script {
public:
    struct Answer {
        core::Result<T> result;
        std::shared_ptr<Gate> gate;
    };
    std::deque<Answer> answers;
    int calls = 0;

    // Returns the gate only for a held answer; otherwise the pointer is null and must not be
    // opened.
    std::shared_ptr<Gate> push(core::Result<T> r, bool held = false) {
        auto gate = held ? std::make_shared<Gate>() : nullptr;
        answers.push_back({std::move(r), gate});
        return gate;
    }
    QCoro::Task<core::Result<T>> next() {
        ++calls;
        if (answers.empty()) {
            co_return core::Err{core::sharedUnknownFailure()};
        }
        // Taken off the queue before the wait, so a second call made while this one is held gets
        // the following answer. The count above has already gone up by then.
        Answer a = answers.front();
        answers.pop_front();
        if (a.gate) {
            co_await a.gate->wait();
        }
        co_return a.result;
    }
};

inline bool spinUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asked once more after the deadline, so a condition met in the last pass still counts.
    return done();
}

inline void spinFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace zuvo::testing
