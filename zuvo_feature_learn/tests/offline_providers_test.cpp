/*
 * Drives the downloads list and the per-lesson download controller against an in-memory port, and
 * checks the functions that turn their states into faces, labels and rows. A fixture puts the fake
 * port into a provider container; tests read controllers from it, start their tasks through a
 * helper and look at the state once pending work has settled. The fake's fields script the answers
 * and its call list shows what reached the port. A gate can hold a download open, which makes the
 * states in the middle of a run visible.
 */
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <coroutine>
#include <gtest/gtest.h>

using namespace zuvo;
using domain::DownloadStatus;
using domain::OfflineDownload;
using feature::learn::downloadsProvider;
using feature::learn::lessonDownloadProvider;
using feature::learn::LessonDownloadState;
using feature::learn::LessonRowState;
using feature::learn::offlineDownloadsProvider;

namespace {

using zuvo::testing::settle;

using zuvo::testing::Gate;

// The title is derived from the id and the course is fixed, so the tests need to tell copies apart
// by id, status and counts alone.
OfflineDownload copy(qint64 id, DownloadStatus status, qint64 bytes, int done, int total) {
    return {{id, QStringLiteral("درس %1").arg(id), "arduino-basics", "Arduino"},
            status,
            bytes,
            done,
            total};
}

// Answers from its fields at the time of the call. A finished download is not added to the stored
// copies, so a test that needs a stored row must set it itself. Lookups by lesson and free-space
// queries are not recorded, which lets tests compare the call list exactly.
struct FakeOffline final : data::OfflineDownloads {
    QList<OfflineDownload> copies;
    qint64 free = 1000;
    bool listThrows = false;
    Gate* holdDownload = nullptr;
    QList<OfflineDownload> progress;  // reported by download, in order
    core::FailurePtr downloadFailure; // none: the download ends ready
    QStringList calls;

    QCoro::Task<QList<OfflineDownload>> list() override {
        calls << "list";
        if (listThrows) {
            // Thrown inside a coroutine, so the exception is kept in the task and comes out where
            // the controller awaits it, not at the call.
            throw std::runtime_error("disk");
        }
        QList<OfflineDownload> out = copies;
        co_return out;
    }
    QCoro::Task<std::optional<OfflineDownload>> forLesson(qint64 id) override {
        std::optional<OfflineDownload> out;
        // The loop runs to the end, so with two copies of one lesson the last one wins.
        for (const auto& c : copies) {
            if (c.lesson.lessonId == id) {
                out = c;
            }
        }
        co_return out;
    }
    data::Outcome<OfflineDownload> download(domain::OfflineLessonRef lesson,
                                            Progress onProgress) override {
        calls << QStringLiteral("download %1").arg(lesson.lessonId);
        // The call is already recorded here, so a test can see that the download has started while
        // it is still held.
        if (holdDownload) {
            co_await holdDownload->wait();
        }
        // Read after the wait, so progress set while the gate is closed still counts. Looping over
        // a copy keeps the loop valid if a callback changes the field.
        const QList<OfflineDownload> reported = progress;
        for (const auto& p : reported) {
            onProgress(p);
        }
        // Checked after the progress reports: a failing download has still reported how far it
        // came, which the retry test relies on when no row is stored.
        if (downloadFailure) {
            core::FailurePtr failure = downloadFailure;
            co_return core::Err{failure};
        }
        co_return core::Ok{copy(lesson.lessonId, DownloadStatus::ready, 900, 30, 30)};
    }
    QCoro::Task<> deleteCopy(qint64 id) override {
        calls << QStringLiteral("delete %1").arg(id);
        // An id without a copy removes nothing and is no error.
        copies.removeIf([id](const auto& c) { return c.lesson.lessonId == id; });
        co_return;
    }
    QCoro::Task<> deleteAll() override {
        calls << "deleteAll";
        copies.clear();
        co_return;
    }
    QCoro::Task<std::optional<QString>> playablePath(qint64) override { co_return std::nullopt; }
    QCoro::Task<qint64> freeBytes() override {
        qint64 out = free;
        co_return out;
    }
    QCoro::Task<> enforceCacheCap() override { co_return; }
};

struct Fixture {
    // Shared with the container's override, so a change a test makes to the fake is what the
    // controllers meet on their next call.
    std::shared_ptr<FakeOffline> offline = std::make_shared<FakeOffline>();
    std::unique_ptr<state::ProviderContainer> container;

    explicit Fixture(bool withPort = true) {
        std::vector<state::Override> overrides;
        if (withPort) {
            // Without this override the provider keeps its own default, which the first test
            // expects to behave as no port.
            overrides.push_back(offlineDownloadsProvider.overrideWithValue(offline));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    }
    ~Fixture() {
        // The container goes first, and the work still pending after that runs while the fake is
        // alive, since members are destroyed only after this body.
        container.reset();
        settle();
    }
    // Settles after the read, so the controller comes back with its first load done. A test that
    // wants to see the loading state must read from the container directly.
    template <class P> auto read(const P& p) {
        auto c = container->read(p);
        settle();
        return c;
    }
};

// Starts a task and lets pending work run, but gives no promise that the task has finished: one
// held at a gate is still waiting when this returns.
void run(QCoro::Task<> task) {
    // The task is passed as a parameter because parameters live in the coroutine frame. A capture
    // would die with the temporary lambda at the end of this statement, while the coroutine may
    // still be suspended.
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
    settle();
}

} // namespace

TEST(DownloadsController, WithoutAPortIsEmptyAndItsActionsDoNothing) {
    Fixture f(false);
    // Read without settling, since loading is true only until the pending first load has run.
    auto downloads = f.container->read(downloadsProvider);
    EXPECT_TRUE(downloads->state().loading);
    settle();
    EXPECT_FALSE(downloads->state().loading);
    EXPECT_TRUE(downloads->state().copies.isEmpty());
    // -1 stands for free space that is not known, distinct from a full disk with 0.
    EXPECT_EQ(downloads->state().freeBytes, -1);
    run(downloads->removeAll());
    EXPECT_EQ(downloads->state().totalBytes(), 0);

    auto lesson = f.read(lessonDownloadProvider(102));
    // With no port the start must also leave busy off, otherwise the button would stay blocked
    // with nothing running.
    run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
    run(lesson->remove());
    EXPECT_FALSE(lesson->state().busy);
    EXPECT_FALSE(lesson->state().download);
    EXPECT_FALSE(lesson->state().failure);
}

TEST(DownloadsController, ListsRemovesAndKeepsTheCopiesWhenARefreshFails) {
    Fixture f;
    f.offline->copies = {copy(102, DownloadStatus::ready, 300, 10, 10),
                         copy(103, DownloadStatus::failed, 50, 2, 10)};
    auto downloads = f.read(downloadsProvider);
    EXPECT_FALSE(downloads->state().loading);
    EXPECT_EQ(downloads->state().copies.size(), 2);
    // Failed copies take up space too: 300 + 50 = 350.
    EXPECT_EQ(downloads->state().totalBytes(), 350);
    EXPECT_EQ(downloads->state().freeBytes, 1000);

    f.offline->listThrows = true;
    // The list call throws. The two copies from the last good load must stay, and loading must end
    // all the same.
    run(downloads->refresh());
    EXPECT_EQ(downloads->state().copies.size(), 2);
    EXPECT_FALSE(downloads->state().loading);
    f.offline->listThrows = false;

    run(downloads->remove(103));
    // Only the ready copy of 300 bytes is left.
    EXPECT_EQ(downloads->state().totalBytes(), 300);
    run(downloads->removeAll());
    EXPECT_TRUE(downloads->state().copies.isEmpty());
    EXPECT_EQ(downloads->state().totalBytes(), 0);
    EXPECT_TRUE(f.offline->calls.contains("delete 103"));
    EXPECT_TRUE(f.offline->calls.contains("deleteAll"));
}

TEST(DownloadsController, IsBuiltAfreshForAnotherPort) {
    Fixture f;
    auto first = f.read(downloadsProvider);
    auto lesson = f.read(lessonDownloadProvider(102));
    // Both controllers depend on the port provider, so invalidating it must replace both. The old
    // ones are still held by the test, so a new object cannot reuse their address and the pointer
    // comparison is meaningful.
    f.container->invalidate(offlineDownloadsProvider);
    EXPECT_NE(f.read(downloadsProvider), first);
    EXPECT_NE(f.read(lessonDownloadProvider(102)), lesson);
}

TEST(LessonDownloadController, StartReportsProgressAndEndsReady) {
    Fixture f;
    f.offline->progress = {copy(102, DownloadStatus::downloading, 10, 1, 30)};
    auto lesson = f.read(lessonDownloadProvider(102));
    QList<LessonDownloadState> seen;
    // Connected after the first load has settled, so its signals are not counted. The state is
    // copied at each signal, because the controller's own state moves on.
    QObject::connect(lesson.get(), &feature::learn::LessonDownloadController::stateChanged,
                     [&] { seen << lesson->state(); });
    run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
    // One change for the start, one for the single progress report and one for the end. Two
    // progress reports would make it four.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[0].busy);
    EXPECT_TRUE(seen[1].busy);
    EXPECT_EQ(seen[1].download->done, 1);
    EXPECT_FALSE(seen[2].busy);
    // The fake stores nothing on success, so this copy comes from the download's own answer.
    EXPECT_EQ(seen[2].download->status, DownloadStatus::ready);
    EXPECT_FALSE(seen[2].failure);
}

TEST(LessonDownloadController, WhileAStartRunsAnotherStartOrARemovalDoesNothing) {
    Fixture f;
    Gate gate;
    f.offline->holdDownload = &gate;
    auto lesson = f.read(lessonDownloadProvider(102));
    // This start stops at the gate, so the three calls after it meet a busy controller.
    run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
    run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
    run(lesson->remove());
    run(lesson->refresh());
    EXPECT_TRUE(lesson->state().busy);
    // Neither the second start nor the removal reached the port. The refresh would not show here,
    // as lookups are not recorded; that it leaves the run alone is seen from busy staying on.
    EXPECT_EQ(f.offline->calls, QStringList{"download 102"});
    gate.open();
    // The held start still ends normally, so the ignored calls did not disturb it.
    settle();
    EXPECT_FALSE(lesson->state().busy);
    EXPECT_EQ(lesson->state().download->status, DownloadStatus::ready);
}

TEST(LessonDownloadController, AFailedStartShowsTheRetryFaceWithTheFailure) {
    // The stored row, or with none stored the last progress copy marked failed.
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        Fixture f;
        f.offline->progress = {copy(102, DownloadStatus::downloading, 70, 7, 30)};
        f.offline->downloadFailure = core::NoConnectivity::make();
        // Read before the row is stored, so the controller begins with no copy and can learn of
        // the failed row only from the failed start.
        auto lesson = f.read(lessonDownloadProvider(102));
        if (stored) {
            f.offline->copies = {copy(102, DownloadStatus::failed, 70, 7, 30)};
        }
        run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
        const auto& s = lesson->state();
        EXPECT_FALSE(s.busy);
        ASSERT_TRUE(s.download);
        // The last progress report said downloading. Without a stored row that same 7 of 30 must
        // come back marked failed, or the button would show a download that no longer runs.
        EXPECT_EQ(s.download->status, DownloadStatus::failed);
        EXPECT_EQ(s.download->done, 7);
        EXPECT_EQ(s.download->total, 30);
        // Compares the pointers: the state carries the very failure the port returned.
        EXPECT_EQ(s.failure, f.offline->downloadFailure);

        // Stored in both rounds now, so the refresh finds a failed row either way. It clears the
        // failure but keeps the retry status, which belongs to the copy.
        f.offline->copies = {copy(102, DownloadStatus::failed, 70, 7, 30)};
        run(lesson->refresh());
        EXPECT_FALSE(lesson->state().failure);
        EXPECT_EQ(lesson->state().download->status, DownloadStatus::failed);
    }
}

TEST(LessonDownloadController, RemoveDropsTheCopy) {
    Fixture f;
    f.offline->copies = {copy(102, DownloadStatus::ready, 300, 30, 30)};
    auto lesson = f.read(lessonDownloadProvider(102));
    // Stops the test here if the copy was not loaded, since the removal below would then prove
    // nothing.
    ASSERT_TRUE(lesson->state().download);
    run(lesson->remove());
    EXPECT_FALSE(lesson->state().download);
    EXPECT_FALSE(lesson->state().busy);
    // The exact list also shows that removing one copy neither lists nor clears the others.
    EXPECT_EQ(f.offline->calls, QStringList{"delete 102"});
}

TEST(LessonDownloadController, ADisposedControllerDropsLateAnswers) {
    Fixture f;
    Gate gate;
    f.offline->holdDownload = &gate;
    f.offline->progress = {copy(102, DownloadStatus::downloading, 10, 1, 30)};
    auto lesson = f.read(lessonDownloadProvider(102));
    // The start is held before any progress is reported, so at this point the state is busy with
    // no copy.
    run(lesson->start({102, "درس", "arduino-basics", "Arduino"}));
    // Disposes the controller in the middle of its download. The test's own pointer keeps the
    // object alive, so its state can still be checked afterwards.
    f.container->invalidate(offlineDownloadsProvider);
    f.read(lessonDownloadProvider(102));
    gate.open();
    settle();
    // The progress report and the ready answer both arrived after disposal. Had either been
    // written, there would be a copy, and the answer would have cleared busy.
    EXPECT_TRUE(lesson->state().busy);
    EXPECT_FALSE(lesson->state().download);
}

TEST(DownloadButton, LabelsTheRunningShare) {
    const struct {
        int done, total;
        QString label;
    } cases[] = {
        {7, 30, "در حال دانلود ۲۳٪"},
        {0, 0, "در حال دانلود ۰٪"},
        {30, 30, "در حال دانلود ۱۰۰٪"},
    };
    // 7 of 30 is 23.3 percent and is shown as 23. A total of 0, before the size is known, must
    // give 0 and not divide by zero.
    for (const auto& c : cases) {
        LessonDownloadState s;
        s.download = copy(102, DownloadStatus::downloading, 0, c.done, c.total);
        EXPECT_EQ(feature::learn::downloadingLabel(s), c.label) << c.done << "/" << c.total;
    }
}

TEST(LessonRowState, DecidesTheStateAndTheSpokenLabel) {
    using domain::LessonState;
    auto lesson = [](qint64 id, LessonState state, bool accessible, bool preview) {
        domain::CourseLesson l;
        l.id = id;
        l.title = "مقدمه";
        l.state = state;
        l.isAccessible = accessible;
        l.isFreePreview = preview;
        return l;
    };
    const QSet<qint64> completed{5};
    // Being the current lesson outranks the lesson's own state. After that, done stays done, and a
    // lesson marked locked is still available when it is accessible; it is locked only when it is
    // not.
    const struct {
        domain::CourseLesson lesson;
        bool completed;
        LessonRowState state;
        QString label;
    } cases[] = {
        {lesson(5, LessonState::done, true, false), true, LessonRowState::playing,
         "مقدمه، در حال پخش، انجام‌شده"},
        {lesson(5, LessonState::current, true, false), false, LessonRowState::playing,
         "مقدمه، در حال پخش"},
        {lesson(7, LessonState::done, true, false), false, LessonRowState::done,
         "مقدمه، انجام‌شده"},
        {lesson(6, LessonState::locked, true, true), false, LessonRowState::available,
         "مقدمه، پیش‌نمایش رایگان"},
        {lesson(6, LessonState::locked, true, false), false, LessonRowState::available,
         "مقدمه، پخش"},
        {lesson(6, LessonState::locked, false, false), false, LessonRowState::locked, "مقدمه، قفل"},
    };
    for (const auto& c : cases) {
        // Lesson 5 is the current one in the first two rows, and done in this viewing.
        const qint64 current = c.state == LessonRowState::playing ? 5 : 1;
        const auto state =
            LessonRowState::of(c.lesson, current, current == 5 ? completed : QSet<qint64>{});
        EXPECT_EQ(state, c.state) << c.label.toStdString();
        // The completed flag adds its words to the playing label. The done row passes false and
        // still says done, because there the state itself supplies the words.
        EXPECT_EQ(LessonRowState::label(c.lesson, state, c.completed), c.label);
    }
}

TEST(DownloadButton, ChoosesTheFaceOfTheCopy) {
    // A queued copy that is not busy looks the same as no copy at all. Busy takes the action away
    // but does not change the face.
    const struct {
        std::optional<OfflineDownload> copy;
        bool busy;
        QString face, label;
        bool actionable;
    } cases[] = {
        {std::nullopt, false, "idle", "دانلود آفلاین", true},
        {copy(102, DownloadStatus::queued, 0, 0, 30), false, "idle", "دانلود آفلاین", true},
        {copy(102, DownloadStatus::downloading, 0, 7, 30), true, "progress", "در حال دانلود ۲۳٪",
         false},
        {copy(102, DownloadStatus::failed, 0, 7, 30), false, "retry",
         "دانلود ناتمام — دوباره تلاش کنید", true},
        {copy(102, DownloadStatus::ready, 0, 30, 30), false, "stored", "دانلود شد", true},
        // A removal runs: the face stays, without its action.
        {copy(102, DownloadStatus::ready, 0, 30, 30), true, "stored", "دانلود شد", false},
    };
    // Face, label and action are all derived from the copy and the busy flag, so these two fields
    // are enough to set up each case.
    for (const auto& c : cases) {
        LessonDownloadState s;
        s.download = c.copy;
        s.busy = c.busy;
        EXPECT_EQ(s.face(), c.face) << c.label.toStdString();
        EXPECT_EQ(s.label(), c.label);
        EXPECT_EQ(s.actionable(), c.actionable) << c.label.toStdString();
    }
}

TEST(LessonRowState, RowCarriesWhatTheRowShows) {
    domain::CourseLesson l;
    l.id = 5;
    l.title = "مقدمه";
    l.duration = "08:30";
    l.state = domain::LessonState::current;
    // Lesson 5 is both current and in the completed set, so the row reports playing and completed
    // side by side.
    const QVariantMap playing = LessonRowState::row(l, 5, {5});
    EXPECT_EQ(playing["state"].toString(), "playing");
    EXPECT_TRUE(playing["completed"].toBool());
    EXPECT_EQ(playing["label"].toString(), "مقدمه، در حال پخش، انجام‌شده");
    EXPECT_EQ(playing["duration"].toString(), "08:30");
    l.state = domain::LessonState::locked;
    // Accessibility was never set on this lesson, so the locked result rests on the field's
    // default.
    const QVariantMap locked = LessonRowState::row(l, 1, {});
    EXPECT_EQ(locked["state"].toString(), "locked");
    EXPECT_FALSE(locked["completed"].toBool());
}
