#pragma once

#include "zuvo_domain/src/playback/playback.h"
#include "zuvo_player/src/player_state.h"
#include "zuvo_player/src/video_frame_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

namespace zuvo::player {

// The video engine as the lesson logic sees it: one lesson at a time, its states published
// as immutable snapshots. No operation throws; every operation after `dispose` does nothing.
class ZuvoPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The latest published state.
    virtual const PlayerState& state() const = 0;
    // Whether the states have ended (the player is disposed).
    virtual bool statesEnded() const = 0;

    // Publishes loading, then the state once the first frame is shown (paused: media opens
    // paused), or failed; completes after the first frame or the failure.
    virtual QCoro::Task<> load(domain::PlaybackSession session) = 0;
    // The same for a local copy's playlist file; failed when the file does not exist.
    virtual QCoro::Task<> loadOffline(QString path) = 0;
    virtual QCoro::Task<> play() = 0;
    virtual QCoro::Task<> pause() = 0;
    virtual QCoro::Task<> seek(Duration position) = 0;
    // Held to 0.5 … 2.0.
    virtual QCoro::Task<> setSpeed(double speed) = 0;
    // The tallest rendition not taller than `height` (else the lowest); none: automatic.
    virtual QCoro::Task<> setMaxHeight(std::optional<int> height) = 0;
    // Publishes a last idle state without frame, releases the engine and ends the states.
    virtual QCoro::Task<> dispose() = 0;

    // Frames for the video items; none when the player draws nothing.
    virtual VideoFrameSource* frameSource() const = 0;

signals:
    void stateChanged(const zuvo::player::PlayerState& state);
    // The states have ended; no state follows.
    void ended();
};

// Calls `onState` with the current state at once, then with every later one, while
// `context` lives. Answers the connection (empty when the states have already ended).
template <class F>
QMetaObject::Connection listenStates(ZuvoPlayer& player, QObject* context, F onState) {
    onState(player.state());
    if (player.statesEnded()) {
        return {};
    }
    return QObject::connect(&player, &ZuvoPlayer::stateChanged, context, std::move(onState));
}

// The first published state (the current one counts) that satisfies `pred`, or none when the
// states end or `timeout` passes first.
QCoro::Task<std::optional<PlayerState>>
firstStateWhere(ZuvoPlayer& player, std::function<bool(const PlayerState&)> pred,
                std::chrono::milliseconds timeout);

} // namespace zuvo::player
