#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/playback/playback_repository.h"
#include "zuvo_data/src/queue/progress_repository.h"
#include "zuvo_domain/src/playback/playback.h"
#include "zuvo_player/src/zuvo_player.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::player {

enum class PlaybackPhase { idle, opening, ready, failed, revoked };

// Where one lesson's playback session stands.
struct PlaybackLifecycle {
    PlaybackPhase phase = PlaybackPhase::idle;
    std::optional<domain::PlaybackSession> session{};     // none for a local copy
    std::optional<domain::PlaybackWatermark> watermark{}; // shown over a local copy
    core::FailurePtr failure{}; // refused, revoked, or the latest heartbeat's failure
    bool lessonCompleted = false;
    std::optional<int> courseProgressPct{};

    static const PlaybackLifecycle& initial();
};

// Runs one lesson's playback session: opens it, hands it to the player, sends heartbeats,
// measures the time really watched, and hands whatever cannot be sent to the outbox. Owns
// the player and disposes it on `close`. No operation throws.
class PlaybackController : public QObject {
    Q_OBJECT

public:
    // A monotonic clock.
    using Clock = std::function<Duration()>;
    static constexpr Duration maxWatchedPerReport = std::chrono::seconds(300);
    static constexpr Duration flushSpacing = std::chrono::seconds(5);
    static constexpr std::chrono::milliseconds shortestBeat{5000};

    PlaybackController(std::shared_ptr<ZuvoPlayer> player,
                       std::shared_ptr<data::ProgressRepository> progress,
                       std::shared_ptr<data::PlaybackRepository> playback, Clock clock = {});
    ~PlaybackController() override;

    const PlaybackLifecycle& lifecycle() const { return current_; }
    bool lifecycleEnded() const { return ended_; }
    ZuvoPlayer& player() const { return *player_; }
    const std::shared_ptr<ZuvoPlayer>& sharedPlayer() const { return player_; }

    // Streams the lesson; completes when the player has loaded it (or the open failed).
    QCoro::Task<> open(qint64 lessonId);
    // Plays a local copy; completes when the player has loaded it.
    QCoro::Task<> openOffline(qint64 lessonId, QString path, domain::PlaybackWatermark watermark);
    // Reports what is unreported, at most once per 5 seconds.
    QCoro::Task<> flush();
    // One heartbeat now.
    QCoro::Task<> beat();
    // Reports what is left, stops, disposes the player and ends the lifecycle.
    QCoro::Task<> close();

    // The running heartbeat period, when beating.
    std::optional<std::chrono::milliseconds> beatInterval() const;

signals:
    void lifecycleChanged(const zuvo::player::PlaybackLifecycle& lifecycle);
    void lifecycleFinished();

private:
    void publish(PlaybackLifecycle lifecycle);
    void sample();
    void watch();
    void startBeating(std::chrono::seconds interval);
    void stopBeating();
    QCoro::Task<> handOver(domain::PlaybackSession session, Duration position, Duration watched);
    QCoro::Task<> stopRevoked(core::FailurePtr failure);
    QCoro::Task<> reportOffline();

    std::shared_ptr<ZuvoPlayer> player_;
    std::shared_ptr<data::ProgressRepository> progress_;
    std::shared_ptr<data::PlaybackRepository> playback_;
    Clock clock_;
    PlaybackLifecycle current_ = PlaybackLifecycle::initial();
    QMetaObject::Connection states_;
    std::unique_ptr<QTimer> beatTimer_;
    Duration sampledPosition_{};
    std::optional<Duration> sampledAt_;
    Duration unreported_{};
    Duration lastReportedPosition_{};
    std::optional<Duration> lastFlushAt_;
    std::optional<qint64> offlineLessonId_;
    bool closed_ = false;
    bool ended_ = false;
};

} // namespace zuvo::player
