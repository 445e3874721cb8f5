/*
 * Runs a lesson from open to close as coroutines around one shared player. State changes of the
 * player drive sample(), which gathers watched time in unreported_; the heartbeat timer, flush()
 * and close() take time out of it and send it to the playback service, or to the progress
 * repository when that fails or a local copy plays. Whether the current lifecycle holds a session
 * decides which route a report takes. A coroutine may resume after the controller is gone, so a
 * QPointer is checked after an await before members are touched.
 */
#include "zuvo_player/src/playback_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/telemetry.h"

#include <QPointer>
#include <algorithm>

namespace zuvo::player {

namespace {

Duration steadyNow() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::milliseconds toMs(Duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d);
}

qint64 wholeSeconds(Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

} // namespace

const PlaybackLifecycle& PlaybackLifecycle::initial() {
    static const PlaybackLifecycle value{};
    return value;
}

// An empty clock falls back to the steady clock. progress may be null, and records to it are then
// skipped.
PlaybackController::PlaybackController(std::shared_ptr<ZuvoPlayer> player,
                                       std::shared_ptr<data::ProgressRepository> progress,
                                       std::shared_ptr<data::PlaybackRepository> playback,
                                       Clock clock)
    : player_(std::move(player)), progress_(std::move(progress)), playback_(std::move(playback)),
      clock_(clock ? std::move(clock) : Clock(&steadyNow)) {}

PlaybackController::~PlaybackController() {
    QObject::disconnect(states_);
}

void PlaybackController::publish(PlaybackLifecycle lifecycle) {
    current_ = std::move(lifecycle);
    if (!ended_) {
        emit lifecycleChanged(current_);
    }
}

// Adds the smaller of position advance and elapsed time since the last sample. A seek from 10 s to
// 70 s within 2 s adds 2 s, half speed over 2 s adds 1 s, and a seek backwards adds nothing.
void PlaybackController::sample() {
    const Duration now = clock_();
    const PlayerState& s = player_->state();
    // Both baselines move before the early return, so a seek sampled while paused is not counted
    // once playback resumes.
    const auto previousAt = std::exchange(sampledAt_, now);
    const Duration previousPosition = std::exchange(sampledPosition_, s.position);
    if (!previousAt || (s.status != PlayerStatus::playing && s.status != PlayerStatus::buffering)) {
        return;
    }
    // Forward jumps count only the time that passed; faster playback counts real time.
    const Duration advance = s.position - previousPosition;
    const Duration wall = now - *previousAt;
    if (advance.count() > 0 && wall.count() > 0) {
        unreported_ += std::min(advance, wall);
    }
}

// Starts the count afresh for a newly opened lesson; the first sample after it just sets the
// baseline.
void PlaybackController::watch() {
    sampledPosition_ = {};
    unreported_ = {};
    lastReportedPosition_ = {};
    sampledAt_.reset();
    lastFlushAt_.reset();
    if (!states_) {
        states_ = connect(player_.get(), &ZuvoPlayer::stateChanged, this, [this] { sample(); });
    }
}

// Replaces any running timer. An interval of 2 s becomes 5000 ms, one of 30 s stays 30000 ms.
void PlaybackController::startBeating(std::chrono::seconds interval) {
    stopBeating();
    beatTimer_ = std::make_unique<QTimer>();
    // The service's period, but never below a sensible floor.
    beatTimer_->setInterval(std::max<std::chrono::milliseconds>(interval, shortestBeat));
    connect(beatTimer_.get(), &QTimer::timeout, this,
            [this] { core::runDetached(beat(), "heartbeat"); });
    beatTimer_->start();
}

void PlaybackController::stopBeating() {
    beatTimer_.reset();
}

std::optional<std::chrono::milliseconds> PlaybackController::beatInterval() const {
    if (!beatTimer_) {
        return std::nullopt;
    }
    return beatTimer_->intervalAsDuration();
}

QCoro::Task<> PlaybackController::open(qint64 lessonId) {
    if (closed_) {
        co_return;
    }
    stopBeating();
    offlineLessonId_.reset();
    // Publishing the opening phase drops the old session, so beat() does nothing until the service
    // answers.
    publish(PlaybackLifecycle{.phase = PlaybackPhase::opening});
    QPointer self(this);
    auto result = co_await playback_->open(lessonId);
    if (!self || closed_) {
        co_return;
    }
    if (result.isErr()) {
        publish(PlaybackLifecycle{.phase = PlaybackPhase::failed, .failure = result.failure()});
        co_return;
    }
    const domain::PlaybackSession session = result.value();
    // Ready is published before the load, so listeners have the session while the player is still
    // loading; heartbeats wait until the load completes.
    publish(PlaybackLifecycle{.phase = PlaybackPhase::ready, .session = session});
    watch();
    // A local reference keeps the player alive across the await even if the controller is
    // destroyed.
    auto player = player_;
    co_await player->load(session);
    if (!self || closed_) {
        co_return;
    }
    startBeating(session.heartbeatInterval);
}

// No session is published and no timer started, so offline watching is reported through flush()
// and close() alone.
QCoro::Task<> PlaybackController::openOffline(qint64 lessonId, QString path,
                                              domain::PlaybackWatermark watermark) {
    if (closed_) {
        co_return;
    }
    stopBeating();
    publish(PlaybackLifecycle{.phase = PlaybackPhase::opening});
    publish(PlaybackLifecycle{.phase = PlaybackPhase::ready, .watermark = std::move(watermark)});
    offlineLessonId_ = lessonId;
    watch();
    auto player = player_;
    co_await player->loadOffline(std::move(path));
}

QCoro::Task<> PlaybackController::beat() {
    if (!current_.session || closed_) {
        co_return;
    }
    sample();
    const domain::PlaybackSession session = *current_.session;
    const Duration position = sampledPosition_;
    // What goes out is taken off at once, so a beat that overlaps this one never sends the
    // same seconds again.
    const Duration sent = std::min(unreported_, maxWatchedPerReport);
    // With 310 s gathered, 300 s go out now and 10 s stay for a later report.
    unreported_ -= sent;
    QPointer self(this);
    auto repo = playback_;
    auto player = player_;
    auto result = co_await repo->beat(session, toMs(position), toMs(sent));

    // Uses locals alone, so the event is tracked whatever the result was and even if the
    // controller is gone.
    const PlayerState& now = player->state();
    core::Telemetry::track(
        QStringLiteral("learn.lesson.heartbeat"),
        {{"lesson_id", session.lessonId},
         {"position_seconds", wholeSeconds(position)},
         {"playback_rate", now.rate},
         {"quality", now.quality ? nlohmann::ordered_json(*now.quality) : nullptr}});
    if (!self || closed_) {
        co_return;
    }
    if (result.isOk()) {
        const domain::PlaybackHeartbeat& hb = result.value();
        lastReportedPosition_ = position;
        const auto previousInterval =
            current_.session ? current_.session->heartbeatInterval : session.heartbeatInterval;
        const domain::PlaybackSession next =
            (current_.session ? *current_.session : session).withHeartbeatInterval(hb.interval);
        if (!current_.session) {
            co_return; // revoked meanwhile
        }
        publish(PlaybackLifecycle{.phase = PlaybackPhase::ready,
                                  .session = next,
                                  .lessonCompleted = hb.lessonCompleted,
                                  .courseProgressPct = hb.courseProgressPct});
        // Restarting an unchanged timer would push the next heartbeat back, so it is left running.
        if (hb.interval != previousInterval) {
            startBeating(hb.interval);
        }
        co_return;
    }
    // What this beat took, with what has gathered since (nothing twice).
    const Duration owed = sent + unreported_;
    const core::FailurePtr failure = result.failure();
    co_await handOver(session, position, owed);
    if (!self || closed_) {
        co_return;
    }
    if (failure->is<core::PlaybackRevoked>()) {
        co_await stopRevoked(failure);
        co_return;
    }
    if (current_.session) {
        // Copying keeps the phase, session and progress, so a failed heartbeat does not end the
        // session.
        PlaybackLifecycle again = current_;
        again.failure = failure;
        publish(std::move(again));
    }
}

// watched must already include unreported_, because that counter is zeroed here. It is zeroed
// before the await, so time gathered during the recording counts for the next report.
QCoro::Task<> PlaybackController::handOver(domain::PlaybackSession session, Duration position,
                                           Duration watched) {
    const bool moved = position != lastReportedPosition_;
    lastReportedPosition_ = position;
    unreported_ = {};
    if (progress_ && (watched.count() > 0 || moved)) {
        auto progress = progress_;
        co_await progress->record(session.lessonId, toMs(position), toMs(watched));
    }
}

// The published value has no session, which makes later heartbeats return at once.
QCoro::Task<> PlaybackController::stopRevoked(core::FailurePtr failure) {
    stopBeating();
    QPointer self(this);
    auto player = player_;
    co_await player->pause();
    if (!self) {
        co_return;
    }
    publish(PlaybackLifecycle{.phase = PlaybackPhase::revoked,
                              .failure = std::move(failure),
                              .lessonCompleted = current_.lessonCompleted,
                              .courseProgressPct = current_.courseProgressPct});
}

QCoro::Task<> PlaybackController::flush() {
    if (closed_ || (!current_.session && !offlineLessonId_)) {
        co_return;
    }
    sample();
    if (unreported_.count() <= 0 && sampledPosition_ == lastReportedPosition_) {
        co_return;
    }
    const Duration now = clock_();
    // Tested after the check for unreported data, so an empty flush does not start a new wait.
    // Time refused here stays in unreported_.
    if (lastFlushAt_ && now - *lastFlushAt_ < flushSpacing) {
        co_return;
    }
    lastFlushAt_ = now;
    if (current_.session) {
        co_await beat();
    } else {
        co_await reportOffline();
    }
}

QCoro::Task<> PlaybackController::reportOffline() {
    if (!offlineLessonId_) {
        co_return;
    }
    const qint64 lessonId = *offlineLessonId_;
    const Duration position = sampledPosition_;
    const Duration watched = std::min(unreported_, maxWatchedPerReport);
    unreported_ -= watched;
    lastReportedPosition_ = position;
    if (progress_) {
        auto progress = progress_;
        co_await progress->record(lessonId, toMs(position), toMs(watched));
    }
}

QCoro::Task<> PlaybackController::close() {
    if (closed_) {
        co_return;
    }
    // Set before any await, so a second close() returns at once and an open() or beat() still
    // waiting stops when it resumes.
    closed_ = true;
    stopBeating();
    QPointer self(this);
    auto player = player_;
    if (current_.session) {
        sample();
        if (unreported_.count() > 0 || sampledPosition_ != lastReportedPosition_) {
            const domain::PlaybackSession session = *current_.session;
            const Duration position = sampledPosition_;
            const Duration sent = std::min(unreported_, maxWatchedPerReport);
            unreported_ -= sent;
            auto repo = playback_;
            // beat() refuses to run once closed_ is set, so the last heartbeat is sent directly.
            auto result = co_await repo->beat(session, toMs(position), toMs(sent));
            if (!self) {
                co_return;
            }
            if (result.isErr()) {
                // Of 310 s gathered, a failed send hands over all 310 and a successful one just
                // the 10 beyond the limit.
                unreported_ += sent;
            }
            // The last heartbeat does not move the reported position: a moved position
            // reaches the outbox as well.
            co_await handOver(session, position, unreported_);
            if (!self) {
                co_return;
            }
        }
    } else if (offlineLessonId_) {
        sample();
        if (unreported_.count() > 0 || sampledPosition_ != lastReportedPosition_) {
            co_await reportOffline();
            if (!self) {
                co_return;
            }
        }
    }
    // Disconnected first, so state changes caused by disposing are not sampled.
    QObject::disconnect(states_);
    states_ = {};
    co_await player->dispose();
    if (!self) {
        co_return;
    }
    // Set before the signal, so its receivers already see lifecycleEnded() as true.
    ended_ = true;
    emit lifecycleFinished();
}

} // namespace zuvo::player
