/*
 * Drives a PlaybackController against a fake player, playback repository and progress repository,
 * with a clock that moves only when a test adds to it. The fixture shifts the clock and the media
 * position separately, so watched time and position can be told apart in what comes out. A typical
 * test opens a lesson, plays for a while, triggers a beat, a flush or a close, and then reads the
 * beats sent, the progress recorded and the lifecycle. Answers for the fakes must be set before
 * the call that consumes them.
 */
#include "zuvo_player/src/playback_controller.h"
#include "zuvo_testing/support/fake_player.h"
#include "zuvo_testing/support/wait_for.h"

#include <coroutine>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::core::Result;
using zuvo::player::Duration;
using zuvo::player::PlaybackController;
using zuvo::player::PlaybackPhase;
using zuvo::player::PlayerStatus;
using zuvo::testing::FakePlayer;
// Waits for the task to end, so a test reads as a plain sequence. A test that has to act in the
// middle of a call keeps the task and passes it here later.
template <class T> T run(QCoro::Task<T> t) {
    return zuvo::testing::waitFor(std::move(t));
}

namespace {

// Cuts to whole seconds: 4900 ms gives 4.
qint64 secs(std::chrono::milliseconds d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

// Holds a beat until released.
struct Held {
    bool open = false;
    std::coroutine_handle<> waiting;
    // By pointer: GCC 12 copies an awaiter given as an lvalue.
    struct Wait {
        Held* held;
        bool await_ready() const noexcept { return held->open; }
        void await_suspend(std::coroutine_handle<> h) { held->waiting = h; }
        void await_resume() const noexcept {}
    };
    void release() {
        // Set before resuming, so a wait that begins later goes straight through. The handle is
        // taken out first, so a second release resumes nothing.
        open = true;
        if (auto h = std::exchange(waiting, nullptr)) {
            h.resume();
        }
    }
};

struct FakePlayback final : zuvo::data::PlaybackRepository {
    struct Beat {
        qint64 position, watched;
    };
    QList<Beat> beats;
    QList<Result<zuvo::domain::PlaybackHeartbeat>> answers; // next answers; Ok by default
    std::optional<Result<zuvo::domain::PlaybackSession>> opened;
    Held* hold = nullptr; // holds the next beat
    std::chrono::seconds nextInterval = 30s;

    zuvo::data::Outcome<zuvo::domain::PlaybackSession> open(qint64 lessonId) override {
        // A preset answer, such as a refusal, replaces the default session and is given again on
        // later calls.
        if (opened) {
            co_return *opened;
        }
        zuvo::domain::PlaybackSession s;
        s.sessionId = "ps-1";
        s.lessonId = lessonId;
        s.token = "pt-demo-1";
        s.masterUrl = QUrl("https://127.0.0.1/master.m3u8");
        s.heartbeatInterval = 30s;
        co_return Ok{s};
    }
    zuvo::data::Outcome<zuvo::domain::PlaybackHeartbeat>
    beat(zuvo::domain::PlaybackSession, std::chrono::milliseconds position,
         std::chrono::milliseconds watched) override {
        // Noted before the answer is chosen or the hold is reached, so `beats` also counts the
        // beats that fail and those still waiting.
        beats.append({secs(position), secs(watched)});
        // Taken before the wait below: a second beat sent while this one is held cannot take the
        // answer meant for this one.
        Result<zuvo::domain::PlaybackHeartbeat> answer =
            answers.isEmpty() ? Result<zuvo::domain::PlaybackHeartbeat>(
                                    Ok{zuvo::domain::PlaybackHeartbeat{.interval = nextInterval}})
                              : answers.takeFirst();
        // Clearing `hold` here limits it to a single beat; one sent in the meantime is answered at
        // once.
        if (auto* h = std::exchange(hold, nullptr)) {
            co_await Held::Wait{h};
        }
        co_return answer;
    }
};

struct FakeProgress final : zuvo::data::ProgressRepository {
    struct Record {
        qint64 lesson, position, watched;
    };
    QList<Record> records;
    QCoro::Task<> record(qint64 lessonId, std::chrono::milliseconds position,
                         std::chrono::milliseconds watched) override {
        records.append({lessonId, secs(position), secs(watched)});
        co_return;
    }
};

struct Fixture {
    // The controller reads this member through the lambda's `this`, so a Fixture must stay where
    // it was built. The fakes are declared before the controller because its constructor receives
    // them.
    Duration now = 1000s;
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakePlayback> playback = std::make_shared<FakePlayback>();
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    PlaybackController controller{player, progress, playback, [this] { return now; }};

    // Plays for `wall` seconds of real time while the position moves `advance` seconds.
    void play(Duration wall, Duration advance) {
        // Playing is published at the old position before the clock moves, so the `wall` seconds
        // fall between two playing states. A call that follows another simply continues the same
        // stretch.
        if (player->current.status != PlayerStatus::playing) {
            player->show(PlayerStatus::playing, player->current.position);
        }
        now += wall;
        player->show(PlayerStatus::playing, player->current.position + advance);
    }
    void pauseAt() { player->show(PlayerStatus::paused, player->current.position); }
};

} // namespace

TEST(PlaybackController, CountsRealTimeWatchedNotMediaTime) {
    Fixture f;
    run(f.controller.open(12));
    EXPECT_EQ(f.controller.lifecycle().phase, PlaybackPhase::ready);
    EXPECT_EQ(f.player->calls.value(0), "load https://127.0.0.1/master.m3u8");
    EXPECT_EQ(f.controller.beatInterval(), 30s);

    f.play(10s, 20s); // at 2.0×
    f.play(1s, 300s); // a seek forward counts the second that passed
    f.play(1s, -30s); // a seek back counts nothing
    f.pauseAt();
    f.now += 60s; // paused time counts nothing
    run(f.controller.beat());
    ASSERT_EQ(f.playback->beats.size(), 1);
    // 10 + 1 + 0 seconds of real time, although the position went 20 + 300 - 30 = 290.
    EXPECT_EQ(f.playback->beats[0].watched, 11);
    EXPECT_EQ(f.playback->beats[0].position, 290);
}

TEST(PlaybackController, SendsAtMostFiveMinutesAndKeepsTheRest) {
    Fixture f;
    run(f.controller.open(12));
    // 42 steps of 10 s make 420 s: the first beat takes 300 and the second the remaining 120.
    for (int i = 0; i < 42; ++i) {
        f.play(10s, 10s);
    }
    run(f.controller.beat());
    run(f.controller.beat());
    ASSERT_EQ(f.playback->beats.size(), 2);
    EXPECT_EQ(f.playback->beats[0].watched, 300);
    EXPECT_EQ(f.playback->beats[1].watched, 120);
}

TEST(PlaybackController, FlushesAtMostOncePerFiveSeconds) {
    Fixture f;
    run(f.controller.open(12));
    f.play(8s, 8s);
    f.pauseAt();
    run(f.controller.flush());
    // The next flush comes only 3 s after the first beat and sends nothing. Three more seconds
    // make it 6, past the limit, and the time still unsent goes out then.
    f.play(3s, 3s);
    f.pauseAt();
    run(f.controller.flush());
    EXPECT_EQ(f.playback->beats.size(), 1);
    f.now += 3s;
    run(f.controller.flush());
    EXPECT_EQ(f.playback->beats.size(), 2);
    // Nothing new: no report.
    f.now += 10s;
    run(f.controller.flush());
    EXPECT_EQ(f.playback->beats.size(), 2);
}

TEST(PlaybackController, ANewIntervalRestartsTheTimerAndAFloorHoldsIt) {
    Fixture f;
    run(f.controller.open(12));
    f.playback->nextInterval = 60s;
    f.play(1s, 1s);
    // The answer's 60 s replaces the 30 s the session was opened with, both in the timer and in
    // the session held by the lifecycle.
    run(f.controller.beat());
    EXPECT_EQ(f.controller.beatInterval(), 60s);
    EXPECT_EQ(f.controller.lifecycle().session->heartbeatInterval, 60s);
    f.playback->nextInterval = 0s;
    // Nothing was played since the last beat, yet this one is still sent, unlike a flush with
    // nothing new. Its answer of 0 s is held to 5 s.
    run(f.controller.beat());
    EXPECT_EQ(f.controller.beatInterval(), 5s);
}

TEST(PlaybackController, ARevokedSessionPausesAndLaterFlushesSendNothing) {
    Fixture f;
    run(f.controller.open(12));
    f.play(20s, 20s);
    // The revoked answer drops the session, pauses the player and stops the beat timer. The 20 s
    // carried by the refused beat are not lost: they go to the progress repository.
    f.playback->answers.append(Err{zuvo::core::PlaybackRevoked::make()});
    run(f.controller.beat());
    EXPECT_EQ(f.controller.lifecycle().phase, PlaybackPhase::revoked);
    EXPECT_FALSE(f.controller.lifecycle().session);
    EXPECT_TRUE(f.player->calls.contains("pause"));
    EXPECT_FALSE(f.controller.beatInterval());
    ASSERT_EQ(f.progress->records.size(), 1);
    EXPECT_EQ(f.progress->records[0].watched, 20);

    // The fake player can still be made to play, but without a session the flush must not reach
    // the playback repository: the count stays at the one refused beat.
    f.play(20s, 20s);
    run(f.controller.flush());
    EXPECT_EQ(f.playback->beats.size(), 1);
}

TEST(PlaybackController, AFailedBeatHandsOverAndPlaybackGoesOn) {
    Fixture f;
    run(f.controller.open(12));
    f.play(20s, 20s);
    // Unlike a revocation, a lost connection keeps the phase ready and the timer on, and only sets
    // the failure. The 20 s are handed to the progress repository.
    f.playback->answers.append(Err{zuvo::core::NoConnectivity::make()});
    run(f.controller.beat());
    EXPECT_EQ(f.controller.lifecycle().phase, PlaybackPhase::ready);
    ASSERT_TRUE(f.controller.lifecycle().failure);
    EXPECT_TRUE(f.controller.beatInterval());
    ASSERT_EQ(f.progress->records.size(), 1);
    EXPECT_EQ(f.progress->records[0].watched, 20);
    f.play(5s, 5s);
    run(f.controller.beat());
    EXPECT_FALSE(f.controller.lifecycle().failure);
    // 5 and not 25: the seconds handed over after the failure must not be sent again. The answered
    // beat also clears the failure.
    EXPECT_EQ(f.playback->beats.last().watched, 5);
}

TEST(PlaybackController, AFlushDuringASlowBeatSendsEachSecondOnce) {
    for (bool firstFails : {false, true}) {
        Fixture f;
        run(f.controller.open(12));
        f.play(30s, 30s);
        Held held;
        f.playback->hold = &held;
        if (firstFails) {
            f.playback->answers.append(Err{zuvo::core::ServerUnreachable::make()});
        }
        // The task starts at once and stops inside the fake with its 30 s under way, neither
        // confirmed nor refused. The next 10 s are played and flushed in that gap.
        auto slow = f.controller.beat();
        f.play(10s, 10s);
        f.pauseAt();
        run(f.controller.flush());
        held.release();
        run(std::move(slow));
        // Delivered: by the answered beats and through the outbox.
        qint64 delivered = 0;
        // A failed first beat is left out, since its 30 s must arrive through the records instead.
        // Only the sum is checked, 30 + 10 = 40: more would mean seconds sent twice, less would
        // mean seconds lost.
        for (int b = firstFails ? 1 : 0; b < f.playback->beats.size(); ++b) {
            delivered += f.playback->beats[b].watched;
        }
        for (const auto& r : f.progress->records) {
            delivered += r.watched;
        }
        EXPECT_EQ(delivered, 40) << firstFails;
    }
}

TEST(PlaybackController, ALocalCopyReportsWatchedTimeAsProgress) {
    Fixture f;
    run(f.controller.openOffline(12, "/copies/12/index.m3u8", {"0912***4567", 0.3, 30s}));
    EXPECT_EQ(f.controller.lifecycle().phase, PlaybackPhase::ready);
    EXPECT_EQ(f.controller.lifecycle().watermark->text, "0912***4567");
    f.play(40s, 40s);
    f.pauseAt();
    // A local copy has no session to beat for, so its 40 s go straight to the progress repository.
    // The close further down adds no second record, because neither the time nor the position has
    // changed since.
    run(f.controller.flush());
    ASSERT_EQ(f.progress->records.size(), 1);
    EXPECT_EQ(f.progress->records[0].lesson, 12);
    EXPECT_EQ(f.progress->records[0].position, 40);
    EXPECT_EQ(f.progress->records[0].watched, 40);
    EXPECT_TRUE(f.playback->beats.isEmpty());
    run(f.controller.close());
    EXPECT_EQ(f.progress->records.size(), 1);
}

TEST(PlaybackController, CloseSendsALastBeatAndRecordsAMovedPosition) {
    Fixture f;
    run(f.controller.open(12));
    bool finished = false;
    QObject::connect(&f.controller, &PlaybackController::lifecycleFinished,
                     [&] { finished = true; });
    f.play(15s, 15s);
    run(f.controller.close());
    ASSERT_EQ(f.playback->beats.size(), 1);
    EXPECT_EQ(f.playback->beats[0].watched, 15);
    ASSERT_EQ(f.progress->records.size(), 1);
    EXPECT_EQ(f.progress->records[0].position, 15);
    // The last beat already carried the 15 s, so the record holds the new position with 0 watched;
    // otherwise they would count twice.
    EXPECT_EQ(f.progress->records[0].watched, 0);
    EXPECT_TRUE(f.player->disposed);
    EXPECT_TRUE(finished);
    // After a close the controller opens nothing more: the player has still seen just the first
    // load.
    run(f.controller.open(13));
    EXPECT_EQ(f.player->calls.filter("load").size(), 1);
}

TEST(PlaybackController, CloseWithNothingNewSendsNothing) {
    Fixture f;
    run(f.controller.open(12));
    // No time was watched and the position never left its start, so neither a beat nor a record is
    // due.
    run(f.controller.close());
    EXPECT_TRUE(f.playback->beats.isEmpty());
    EXPECT_TRUE(f.progress->records.isEmpty());
}

TEST(PlaybackController, ARefusedSessionLoadsNothing) {
    Fixture f;
    f.playback->opened = Err{zuvo::core::Forbidden::make()};
    run(f.controller.open(12));
    EXPECT_EQ(f.controller.lifecycle().phase, PlaybackPhase::failed);
    EXPECT_TRUE(f.controller.lifecycle().failure->is<zuvo::core::Forbidden>());
    // The session is asked for before the player is touched, so a refusal leaves the player
    // without a single call, and no beat timer runs.
    EXPECT_TRUE(f.player->calls.isEmpty());
    EXPECT_FALSE(f.controller.beatInterval());
}
