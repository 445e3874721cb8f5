#pragma once

#include "zuvo_desktop/src/player/loopback_stream.h"
#include "zuvo_desktop/src/player/mpv_engine.h"
#include "zuvo_player/src/zuvo_player.h"

#include <chrono>
#include <memory>

namespace zuvo::desktop {

// The player over one media engine: the engine's many reports become one stream of states,
// the first frame is awaited with a time-out, the rendition is chosen by a maximum height.
// A streamed lesson opens through `gate`, which alone holds its playback header (none: a streamed
// lesson does not open).
class MpvZuvoPlayer final : public player::ZuvoPlayer {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds firstFrameTimeout{30'000};

    explicit MpvZuvoPlayer(std::unique_ptr<MpvEngine> engine,
                           std::chrono::milliseconds timeout = firstFrameTimeout,
                           std::shared_ptr<StreamGate> gate = {});
    ~MpvZuvoPlayer() override;

    const player::PlayerState& state() const override { return last_; }
    bool statesEnded() const override { return ended_; }
    QCoro::Task<> load(domain::PlaybackSession session) override;
    QCoro::Task<> loadOffline(QString path) override;
    QCoro::Task<> play() override;
    QCoro::Task<> pause() override;
    QCoro::Task<> seek(player::Duration position) override;
    QCoro::Task<> setSpeed(double speed) override;
    QCoro::Task<> setMaxHeight(std::optional<int> height) override;
    QCoro::Task<> dispose() override;
    player::VideoFrameSource* frameSource() const override;

private:
    void prepare();
    void sync();
    void publish(player::PlayerState state);
    void beginLoad();
    QCoro::Task<> awaitFirstFrame();
    void applyMaxHeight();
    void fail();

    std::unique_ptr<MpvEngine> engine_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<StreamGate> gate_;
    player::PlayerState last_ = player::PlayerState::initial();
    core::FailurePtr failure_;
    std::optional<int> maxHeight_;
    bool disposed_ = false;
    bool loaded_ = false;
    bool awaitingFirstFrame_ = false;
    bool prepared_ = false;
    bool ended_ = false;
};

} // namespace zuvo::desktop
