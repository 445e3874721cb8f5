#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/lesson_ref.h"
#include "zuvo_player/src/playback_controller.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QSet>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// What the lesson player screen shows.
struct LessonPlayerState {
    LessonRef ref;
    std::optional<domain::CourseDetail> course{};
    core::FailurePtr courseFailure{};
    player::PlaybackLifecycle playback = player::PlaybackLifecycle::initial();
    player::PlayerState player = player::PlayerState::initial();

    struct Changes {
        std::optional<domain::CourseDetail> course{};
        std::optional<core::FailurePtr> courseFailure{};
        std::optional<player::PlaybackLifecycle> playback{};
        std::optional<player::PlayerState> player{};
        bool clearCourseFailure = false; // wins over a given courseFailure
    };
    LessonPlayerState copyWith(Changes changes) const;

    int total() const;
    std::optional<int> index() const;
    std::optional<domain::CourseLesson> lesson() const;
    // The following lesson, when it may be played.
    std::optional<domain::CourseLesson> nextLesson() const;
    // A refused or revoked session, else a failed player; a failed heartbeat is none.
    core::FailurePtr stageFailure() const;
    QSet<qint64> completedHere() const;
    // The session's watermark, else the local copy's; none over a free preview.
    std::optional<domain::PlaybackWatermark> watermark() const;
};

// The lesson player of one lesson: its player, its playback session, its course, and the
// learner's actions with their telemetry.
class LessonPlayerController : public QObject {
    Q_OBJECT

public:
    LessonPlayerController(state::Ref ref, LessonRef lesson);
    ~LessonPlayerController() override;

    const LessonPlayerState& state() const { return state_; }
    player::ZuvoPlayer& player() const { return playback_->player(); }
    player::PlaybackController& playback() const { return *playback_; }

    void seek(player::Duration target);
    void seekBy(player::Duration delta);
    void play();
    void pause();
    void setSpeed(double speed);
    void setMaxHeight(std::optional<int> height);
    // Loads the course and streams the lesson again; completes when both are open.
    QCoro::Task<> retry();

    // Stops listening and closes the playback (what is left is reported, the player
    // disposed); later answers are dropped.
    void release();

signals:
    void stateChanged();

private:
    void publish(LessonPlayerState::Changes changes);
    QCoro::Task<> loadCourse();
    QCoro::Task<> openPlayback();
    QCoro::Task<bool> openLocalCopy();
    void resumeRate();
    bool alive() const { return !released_; }

    state::Ref ref_;
    LessonPlayerState state_;
    std::shared_ptr<player::PlaybackController> playback_;
    QMetaObject::Connection lifecycle_;
    QMetaObject::Connection states_;
    bool released_ = false;
};

// One controller per lesson, released when no screen watches it.
inline const state::Family<std::shared_ptr<LessonPlayerController>, LessonRef> lessonPlayerProvider{
    "lessonPlayerProvider", [](state::Ref& ref, const LessonRef& lesson) {
        auto c = std::make_shared<LessonPlayerController>(ref, lesson);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

} // namespace zuvo::feature::learn
