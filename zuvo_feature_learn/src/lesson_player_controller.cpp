/*
 * Runs the player of one lesson and folds all it reports into a single state value. Signals from
 * the playback session and the player, and the answer of the course load, become sets of changes
 * that publish() merges into state_ before it emits stateChanged. Opening tries the offline copy
 * first and streams the lesson when there is none to play. The object can be released or destroyed
 * while a coroutine waits, so the coroutines test for both before they touch it again. After
 * release() the learner's actions do nothing.
 */
#include "zuvo_feature_learn/src/lesson_player_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/record_changes.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::learn {

using player::Duration;

namespace {

qint64 wholeSeconds(Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

// Takes the shared pointer by value: the coroutine's own copy keeps the playback alive until
// close() has finished, even when the controller that started it is already destroyed.
QCoro::Task<> closeLater(std::shared_ptr<player::PlaybackController> playback) {
    co_await playback->close();
}

} // namespace

LessonPlayerState LessonPlayerState::copyWith(Changes changes) const {
    LessonPlayerState next = *this;
    takeChange(next.course, changes.course);
    takeChange(next.courseFailure, changes.courseFailure);
    // Must stay after the failure is taken above; this order is what lets the flag win.
    if (changes.clearCourseFailure) {
        next.courseFailure.reset();
    }
    takeChange(next.playback, changes.playback);
    takeChange(next.player, changes.player);
    return next;
}

int LessonPlayerState::total() const {
    return course ? int(course->lessons().size()) : 0;
}

std::optional<int> LessonPlayerState::index() const {
    return course ? course->indexOf(ref.lessonId) : std::nullopt;
}

std::optional<domain::CourseLesson> LessonPlayerState::lesson() const {
    return course ? course->lessonById(ref.lessonId) : std::nullopt;
}

// A next lesson that is not accessible ends the search: the result is then none, not a later
// accessible lesson.
std::optional<domain::CourseLesson> LessonPlayerState::nextLesson() const {
    if (!course) {
        return std::nullopt;
    }
    auto next = course->nextAfter(ref.lessonId);
    return next && next->isAccessible ? next : std::nullopt;
}

// The session is asked before the player, so a refused session hides a player failure. A failure
// the playback holds in another phase is not returned.
core::FailurePtr LessonPlayerState::stageFailure() const {
    if (playback.phase == player::PlaybackPhase::failed ||
        playback.phase == player::PlaybackPhase::revoked) {
        return playback.failure;
    }
    if (player.status == player::PlayerStatus::failed) {
        return player.failure;
    }
    return nullptr;
}

// Holds this lesson or nothing. It lets progress and rows count the lesson as done while the
// loaded course still shows its older state.
QSet<qint64> LessonPlayerState::completedHere() const {
    return playback.lessonCompleted ? QSet<qint64>{ref.lessonId} : QSet<qint64>{};
}

std::optional<domain::PlaybackWatermark> LessonPlayerState::watermark() const {
    // Until the course is loaded lesson() is none, so a free preview is not recognised yet and the
    // watermark of the session or the local copy is returned.
    if (auto l = lesson(); l && l->isFreePreview) {
        return std::nullopt;
    }
    if (playback.session && playback.session->watermark) {
        return playback.session->watermark;
    }
    return playback.watermark;
}

LessonPlayerController::LessonPlayerController(state::Ref ref, LessonRef lesson)
    : ref_(ref), state_{.ref = lesson} {
    auto factory = ref.read(playerFactoryProvider);
    auto playbackRepo = ref.read(playbackRepositoryProvider);
    auto progressRepo = ref.read(progressRepositoryProvider);
    std::shared_ptr<player::ZuvoPlayer> player = factory();
    playback_ = std::make_shared<player::PlaybackController>(player, progressRepo, playbackRepo);

    // Each handler passes on only its own part; copyWith() keeps the other fields as they were.
    lifecycle_ = connect(playback_.get(), &player::PlaybackController::lifecycleChanged, this,
                         [this](const player::PlaybackLifecycle& l) {
                             if (alive()) {
                                 publish({.playback = l});
                             }
                         });
    states_ = connect(player.get(), &player::ZuvoPlayer::stateChanged, this,
                      [this](const player::PlayerState& s) {
                          if (alive()) {
                              publish({.player = s});
                          }
                      });

    // Right after the current work: the course and the playback load side by side.
    QTimer::singleShot(0, this, [this] {
        // Destroying the object cancels the timer, but a release alone does not, so a controller
        // released before its first turn must be stopped here.
        if (!alive()) {
            return;
        }
        core::runDetached(loadCourse(), "lesson course");
        core::runDetached(openPlayback(), "lesson playback");
    });

    core::Telemetry::track(
        QStringLiteral("learn.lesson.started"),
        {{"lesson_id", lesson.lessonId}, {"course", lesson.course.toStdString()}});
}

// Covers a controller destroyed without an explicit release; after one, the released_ flag makes
// this call do nothing.
LessonPlayerController::~LessonPlayerController() {
    release();
}

void LessonPlayerController::release() {
    if (released_) {
        return;
    }
    // The flag is set and both signals are cut before the closing starts, so nothing that close()
    // causes to be emitted reaches state_ any more.
    released_ = true;
    disconnect(lifecycle_);
    disconnect(states_);
    core::runDetached(closeLater(playback_), "lesson close");
}

// The state is replaced before the signal goes out, so a slot that reads state() sees the new
// values.
void LessonPlayerController::publish(LessonPlayerState::Changes changes) {
    state_ = state_.copyWith(std::move(changes));
    emit stateChanged();
}

// Clears the old failure before it asks, so a retry does not show it while loading. A course
// loaded earlier stays in the state, even when the new load fails.
QCoro::Task<> LessonPlayerController::loadCourse() {
    publish({.clearCourseFailure = true});
    QPointer self(this);
    auto catalog = ref_.read(learnCatalogProvider);
    auto result = co_await catalog->course(state_.ref.course);
    if (!self || !alive()) {
        co_return;
    }
    if (result.isOk()) {
        publish({.course = result.value(), .clearCourseFailure = true});
    } else {
        publish({.courseFailure = result.failure()});
    }
}

// True means that the copy was handed to openOffline(); with false, openPlayback() goes on to
// stream the lesson.
QCoro::Task<bool> LessonPlayerController::openLocalCopy() {
    auto offline = ref_.read(offlineDownloadsProvider);
    if (!offline) {
        co_return false;
    }
    QPointer self(this);
    const auto path = co_await offline->playablePath(state_.ref.lessonId);
    if (!path || !self || !alive()) {
        co_return false;
    }
    auto memory = ref_.read(watermarkMemoryProvider);
    const auto watermark = memory ? memory->lastWatermark() : std::nullopt;
    // A stored copy is not played without a watermark to show over it. The one remembered from an
    // earlier streamed session is used, so without such a memory the lesson is streamed.
    if (!watermark) {
        co_return false;
    }
    // The local pointer holds the playback through the wait, should the controller be destroyed
    // meanwhile.
    auto playback = playback_;
    co_await playback->openOffline(state_.ref.lessonId, *path, *watermark);
    co_return true;
}

QCoro::Task<> LessonPlayerController::openPlayback() {
    QPointer self(this);
    const bool local = co_await openLocalCopy();
    if (!self || !alive()) {
        co_return;
    }
    if (local) {
        resumeRate();
        co_return;
    }
    auto playback = playback_;
    co_await playback->open(state_.ref.lessonId);
    if (!self || !alive()) {
        co_return;
    }
    resumeRate();
    // The session arrived through lifecycleChanged and publish(). Its watermark is remembered
    // because openLocalCopy() has no session to take one from.
    const auto& session = state_.playback.session;
    if (session && session->watermark) {
        if (auto memory = ref_.read(watermarkMemoryProvider)) {
            core::runDetached(memory->rememberWatermark(*session->watermark), "watermark");
        }
    }
}

// Called after each opening, local or streamed, so that the speed setSpeed() stored also holds for
// newly opened media.
void LessonPlayerController::resumeRate() {
    core::runDetached(player().setSpeed(ref_.read(playbackRateProvider)->speed()), "speed");
}

void LessonPlayerController::seek(Duration target) {
    if (released_) {
        return;
    }
    // Read before the seek starts, so that the telemetry tells where the learner came from.
    const Duration from = player().state().position;
    const Duration length = player().state().duration;
    // Holds the target within the video: with a length of 600 s, 615 s becomes 600 s and -5 s
    // becomes 0. A length of 0 counts as unknown and sets no upper limit.
    if (target.count() < 0) {
        target = Duration::zero();
    } else if (length.count() > 0 && target > length) {
        target = length;
    }
    core::runDetached(player().seek(target), "seek");
    core::Telemetry::track(QStringLiteral("learn.seek"), {{"lesson_id", state_.ref.lessonId},
                                                          {"from", wholeSeconds(from)},
                                                          {"to", wholeSeconds(target)}});
    core::runDetached(playback_->flush(), "flush");
}

// Needs no limits of its own, since seek() applies them: 10 s back from second 4 gives -6 s, which
// becomes 0.
void LessonPlayerController::seekBy(Duration delta) {
    seek(player().state().position + delta);
}

void LessonPlayerController::pause() {
    if (released_) {
        return;
    }
    core::runDetached(player().pause(), "pause");
    core::runDetached(playback_->flush(), "flush");
}

void LessonPlayerController::play() {
    if (!released_) {
        core::runDetached(player().play(), "play");
    }
}

void LessonPlayerController::setSpeed(double speed) {
    if (released_) {
        return;
    }
    core::runDetached(player().setSpeed(speed), "speed");
    // Stored besides being applied, because resumeRate() reads it back after the next opening.
    ref_.read(playbackRateProvider)->set(speed);
    core::Telemetry::track(QStringLiteral("learn.rate.changed"),
                           {{"lesson_id", state_.ref.lessonId}, {"rate", speed}});
}

void LessonPlayerController::setMaxHeight(std::optional<int> height) {
    if (released_) {
        return;
    }
    core::runDetached(player().setMaxHeight(height), "quality");
    // Without a height the telemetry carries an explicit null, so the key is present in both
    // cases.
    core::Telemetry::operational(QStringLiteral("learn.quality.changed"),
                                 {{"lesson_id", state_.ref.lessonId},
                                  {"height", height ? nlohmann::ordered_json(*height) : nullptr},
                                  {"reason", "manual"}});
}

// Goes straight to streaming and does not try the local copy, unlike openPlayback().
QCoro::Task<> LessonPlayerController::retry() {
    if (released_) {
        co_return;
    }
    QPointer self(this);
    auto playback = playback_;
    // QCoro tasks start running when they are created, so making both before the first wait lets
    // the course and the stream load side by side.
    auto course = loadCourse();
    auto open = playback->open(state_.ref.lessonId);
    co_await std::move(course);
    co_await std::move(open);
    if (self && alive()) {
        resumeRate();
    }
}

} // namespace zuvo::feature::learn
