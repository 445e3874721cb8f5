/*
 * Stands in for the dashboard's data repositories, so a test decides what a call answers and when.
 * The fakes forward to a Script, which counts the call, waits if told to and then runs an answer
 * the test may replace; some also record the arguments they were given. A delayed answer is
 * resumed by Qt's event loop, so a test has to run pump or pumpUntil before it can arrive.
 */
#pragma once

#include "zuvo_data/src/achievements/achievement_repository.h"
#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_data/src/workshops/workshop_repository.h"
#include "zuvo_state/src/container.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <qcoro/qcorotimer.h>

namespace zuvo::testing {

template <typename T> using Answer = std::function<core::Result<T>()>;

template <typename T> core::Result<T> ok(T value) {
    return core::Ok<T>{std::move(value)};
}
template <typename T> core::Result<T> err(core::FailurePtr failure) {
    return core::Err{std::move(failure)};
}

// Answers after `delay`, counting the calls.
template <typename T> struct Script {
    Answer<T> answer;
    std::chrono::milliseconds delay{0};
    int calls = 0;

    QCoro::Task<core::Result<T>> run() {
        ++calls;
        // Copied before the wait, so a test that replaces the answer while a call is pending
        // changes later calls, not the pending one. Nothing after the wait reads the Script
        // itself.
        auto answer = this->answer;
        // With no delay nothing is awaited, and the result is ready by the time run() returns.
        if (delay.count() > 0) {
            co_await QCoro::sleepFor(delay);
        }
        co_return answer();
    }
};

class FakeHome final : public data::HomeRepository {
public:
    Script<domain::HomeSummary> home_{[] { return ok(domain::HomeSummary{}); }};
    data::Outcome<domain::HomeSummary> home() override { return home_.run(); }
};

class FakeBanners final : public data::BannerRepository {
public:
    Script<QList<domain::CampaignBanner>> banners_{
        [] { return ok(QList<domain::CampaignBanner>{}); }};
    QString placement;
    data::Outcome<QList<domain::CampaignBanner>> banners(QString p) override {
        placement = p;
        return banners_.run();
    }
};

class FakeWorkshops final : public data::WorkshopRepository {
public:
    Script<domain::Workshop> workshop_{[] { return ok(domain::Workshop{}); }};
    Script<bool> reminder_{[] { return ok(true); }};
    QList<std::pair<qint64, bool>> reminders;
    // The id is ignored: the scripted workshop answers for any of them.
    data::Outcome<domain::Workshop> workshop(qint64) override { return workshop_.run(); }
    data::Outcome<bool> setReminder(qint64 id, bool on) override {
        // Recorded before the answer runs, so a request scripted to fail is still listed.
        reminders.append({id, on});
        return reminder_.run();
    }
};

class FakeAchievements final : public data::AchievementRepository {
public:
    Script<domain::BadgeBoard> badges_{[] { return ok(domain::BadgeBoard{}); }};
    Script<domain::StreakDetail> streak_{[] { return ok(domain::StreakDetail{}); }};
    Script<int> goal_{[] { return ok(5); }};
    QList<int> goals;
    data::Outcome<domain::BadgeBoard> badges() override { return badges_.run(); }
    data::Outcome<domain::StreakDetail> streak() override { return streak_.run(); }
    data::Outcome<int> setGoal(int minutes) override {
        goals.append(minutes);
        return goal_.run();
    }
};

// A handle on the container for code that takes a Ref.
inline const state::Provider<state::Ref> testRefProvider{"testRefProvider",
                                                         [](state::Ref& ref) { return ref; }};

// Lets queued work and timers run for `ms`.
inline void pump(int ms = 0) {
    QElapsedTimer t;
    t.start();
    // The body comes before the test of the clock, so pump(0) still handles events.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
    QCoreApplication::processEvents();
}

// Lets queued work and timers run until `done` holds, for at most `ms`.
template <typename Done> bool pumpUntil(Done done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Asked once more, so a condition met in the very last round counts even though the time is
    // up.
    return done();
}

} // namespace zuvo::testing
