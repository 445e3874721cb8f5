/*
 * Runs the lesson player controller against fakes and checks the calls its player receives, the
 * state it publishes and the telemetry it sends. Each test builds a `Fixture`, opens lessons
 * through its provider container and lets queued work finish with `settle` before looking at
 * results. Players are recorded in the order they are made, so `players.at(0)` belongs to the
 * first lesson opened. The fixture also installs the telemetry hub globally, so two fixtures must
 * not overlap.
 */
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_learn/src/lesson_player_controller.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/tests/lesson_fakes.h"
#include "zuvo_testing/support/fake_player.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <coroutine>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zuvo;
using feature::learn::LessonPlayerController;
using feature::learn::LessonRef;
using player::PlayerStatus;

namespace {

using zuvo::testing::settle;

using Recorder = zuvo::testing::TelemetryRecorder;

using zuvo::testing::Gate;
using zuvo::testing::learn::FakeCatalog;
using zuvo::testing::learn::FakePlayback;
using zuvo::testing::learn::FakeProgress;

// Holds one watermark for the whole fixture, so what one lesson stores is there for the next one
// opened.
struct FakeMemory final : data::WatermarkMemory {
    std::optional<domain::PlaybackWatermark> last;
    std::optional<domain::PlaybackWatermark> lastWatermark() const override { return last; }
    QCoro::Task<> rememberWatermark(domain::PlaybackWatermark w) override {
        last = w;
        co_return;
    }
    QCoro::Task<> forgetWatermark() override {
        last.reset();
        co_return;
    }
};

struct FakeOffline final : data::OfflineDownloads {
    // Returned for whatever lesson is asked for; unset means there is no local copy.
    std::optional<QString> path;
    QCoro::Task<QList<domain::OfflineDownload>> list() override { co_return {}; }
    QCoro::Task<std::optional<domain::OfflineDownload>> forLesson(qint64) override {
        co_return std::nullopt;
    }
    data::Outcome<domain::OfflineDownload> download(domain::OfflineLessonRef, Progress) override {
        // Downloading is not exercised here, so it simply fails.
        co_return core::Err{core::UnknownFailure::make()};
    }
    QCoro::Task<> deleteCopy(qint64) override { co_return; }
    QCoro::Task<> deleteAll() override { co_return; }
    QCoro::Task<std::optional<QString>> playablePath(qint64) override {
        std::optional<QString> copy = path; // GCC 12 moves a member named in co_return
        co_return copy;
    }
    QCoro::Task<qint64> freeBytes() override { co_return -1; }
    QCoro::Task<> enforceCacheCap() override { co_return; }
};

// By default a lesson is open to the learner and is not a free preview.
domain::CourseLesson lesson(qint64 id, bool accessible = true, bool preview = false) {
    domain::CourseLesson l;
    l.id = id;
    l.title = QStringLiteral("درس %1").arg(id);
    l.isAccessible = accessible;
    l.isFreePreview = preview;
    return l;
}

struct Fixture {
    std::shared_ptr<Recorder> telemetry = std::make_shared<Recorder>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<FakeCatalog> catalog = std::make_shared<FakeCatalog>();
    std::shared_ptr<FakePlayback> playback = std::make_shared<FakePlayback>();
    std::shared_ptr<FakeMemory> memory = std::make_shared<FakeMemory>();
    std::shared_ptr<FakeOffline> offline = std::make_shared<FakeOffline>();
    QList<std::shared_ptr<zuvo::testing::FakePlayer>> players;
    std::unique_ptr<state::ProviderContainer> container;
    std::vector<state::Subscription> watching; // a screen watching each opened lesson

    Fixture() {
        // The hub is in place before the container exists, so events from the very first
        // controller are recorded.
        hub->setSink(telemetry);
        core::Telemetry::install(hub);
        domain::CourseChapter one, two;
        // Four lessons over two chapters: 101 and 102, then 103 as a free preview and 104 locked.
        // The counts and the next-lesson checks below depend on this order.
        one.lessons = {lesson(101), lesson(102)};
        two.lessons = {lesson(103, true, true), lesson(104, false)};
        catalog->detail.chapters = {one, two};
        using namespace feature::learn;
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            learnCatalogProvider.overrideWithValue(catalog),
            playbackRepositoryProvider.overrideWithValue(playback),
            progressRepositoryProvider.overrideWithValue(std::make_shared<FakeProgress>()),
            playerFactoryProvider.overrideWithValue([this] {
                // A new player per call, kept here so that a test can inspect it after its
                // controller has let go.
                players.append(std::make_shared<zuvo::testing::FakePlayer>());
                return players.last();
            }),
            offlineDownloadsProvider.overrideWithValue(offline),
            watermarkMemoryProvider.overrideWithValue(memory),
        });
    }
    ~Fixture() {
        // The order matters: subscriptions go first, then the container with its controllers, then
        // `settle` runs what they left queued. Telemetry is removed last, so that late work still
        // finds the hub.
        watching.clear();
        container.reset();
        settle();
        core::Telemetry::install(nullptr);
    }

    std::shared_ptr<LessonPlayerController> open(LessonRef ref) {
        const auto member = feature::learn::lessonPlayerProvider(ref);
        // Subscribed before the read, so the controller is already being watched when it is handed
        // out and stays alive once the test drops its own pointer.
        watching.push_back(container->listen(member, [](const auto&) {}));
        auto c = container->read(member);
        // Lets the queued start-up work run. With a gate shut, the course is still missing when
        // this returns.
        settle();
        return c;
    }
};

} // namespace

TEST(LessonPlayerController, SeeksWithinTheLessonAndRecordsWholeSeconds) {
    Fixture f;
    auto c = f.open({"arduino-basics", 102});
    auto& player = *f.players.at(0);
    // At 4.7 s of 420 s, going back 10 s would land at -5.3 s and is held at 0; seeking to 600 s
    // is held at 420.
    player.show(PlayerStatus::paused, 4700ms, 420s);
    c->seekBy(-10s);
    c->seek(600s);
    // With a duration of 0 there is no upper limit, so the same 600 s passes unchanged.
    player.current.duration = 0s;
    c->seek(600s);
    EXPECT_EQ(player.calls.filter("seek"), (QStringList{"seek 0", "seek 420", "seek 600"}));
    const auto seeks = f.telemetry->named("learn.seek");
    // Stops the test here on a wrong count, as the lines below index into the list.
    ASSERT_EQ(seeks.size(), 3);
    // The start of 4.7 s is recorded as 4: whole seconds, rounded down.
    EXPECT_EQ(seeks[0].props.dump(), R"({"lesson_id":102,"from":4,"to":0})");
    EXPECT_EQ(seeks[1].props["to"], 420);
    EXPECT_EQ(f.telemetry->named("learn.lesson.started").value(0).props.dump(),
              R"({"lesson_id":102,"course":"arduino-basics"})");
}

TEST(LessonPlayerController, CountsLessonsAndOffersOnlyAnAccessibleNextOne) {
    Fixture f;
    auto c = f.open({"arduino-basics", 102});
    // Counted from 1 and across chapters: 102 is the second of four, and the lesson after it is
    // the first of the next chapter.
    EXPECT_EQ(c->state().index(), 2);
    EXPECT_EQ(c->state().total(), 4);
    EXPECT_EQ(c->state().nextLesson()->id, 103);
    auto last = f.open({"arduino-basics", 103});
    EXPECT_FALSE(last->state().nextLesson()); // 104 is locked
}

TEST(LessonPlayerController, NoWatermarkOverAFreePreview) {
    Fixture f;
    Gate gate;
    // Must be set before `open`, which already requests the course.
    f.catalog->hold = &gate;
    auto c = f.open({"arduino-basics", 103});
    // The course is not there yet: the session's watermark shows.
    ASSERT_TRUE(c->state().watermark());
    EXPECT_EQ(c->state().watermark()->text, "0912***4567");
    // Once the course arrives, it shows that 103 is a free preview, and the session's watermark
    // must disappear.
    gate.open();
    settle();
    EXPECT_FALSE(c->state().watermark());
}

TEST(LessonPlayerController, ALocalCopyPlaysOnlyWithARememberedWatermark) {
    Fixture f;
    f.offline->path = "/copies/101/index.m3u8";
    auto first = f.open({"arduino-basics", 101});
    // A copy exists, but no watermark is remembered yet, so the lesson is streamed. Streaming then
    // stores the session's watermark, which the next check confirms.
    EXPECT_EQ(f.players.at(0)->calls.filter("load").value(0), "load https://127.0.0.1/master.m3u8");
    ASSERT_TRUE(f.memory->last);

    auto second = f.open({"arduino-basics", 102});
    // Now both the copy and a watermark are there, so the copy is played. The fake gives the same
    // path for each lesson, hence 101 in the path for lesson 102.
    EXPECT_EQ(f.players.at(1)->calls.filter("load").value(0), "loadOffline /copies/101/index.m3u8");
    EXPECT_EQ(second->state().watermark()->text, "0912***4567");
    // Playing the copy takes its watermark from memory and opens no session.
    EXPECT_FALSE(second->state().playback.session);
}

TEST(LessonPlayerController, ASpeedCarriesOverToTheNextLesson) {
    Fixture f;
    auto first = f.open({"arduino-basics", 101});
    first->setSpeed(1.5);
    auto second = f.open({"arduino-basics", 102});
    // The second player is a new object, so the speed has to be sent to it; nothing in the test
    // sets it there.
    EXPECT_EQ(f.players.at(1)->calls.filter("speed").value(0), "speed 1.5");
}

TEST(LessonPlayerController, LeavingBeforeTheCourseLoadsPublishesNothing) {
    Fixture f;
    Gate gate;
    f.catalog->hold = &gate;
    int published = 0;
    {
        auto c = f.open({"arduino-basics", 101});
        // Connected after `open` has settled, so only states published from here on are counted.
        QObject::connect(c.get(), &LessonPlayerController::stateChanged, [&] { ++published; });
        // Released while the course request is still waiting. Opening the gate then delivers an
        // answer to a controller that has been left, which must neither store it nor signal.
        c->release();
        gate.open();
        settle();
        EXPECT_FALSE(c->state().course);
    }
    EXPECT_EQ(published, 0);
    // Leaving must also give up the player, even with the course request unfinished.
    EXPECT_TRUE(f.players.at(0)->disposed);
}
