/*
 * Stands in for a real player by separating commands from states: a command only adds a line of
 * text to calls, and the state changes when the test calls show. Dispose is the exception, since
 * it publishes a last state itself and then ends the stream of states.
 */
#pragma once

// A player whose states the test publishes by hand; it records the calls it gets.

#include "zuvo_player/src/zuvo_player.h"

#include <QStringList>

namespace zuvo::testing {

class FakePlayer final : public player::ZuvoPlayer {
public:
    player::PlayerState current = player::PlayerState::initial();
    QStringList calls;
    bool disposed = false;
    bool ended_ = false;

    const player::PlayerState& state() const override { return current; }
    bool statesEnded() const override { return ended_; }

    // Publishes a state.
    void show(player::PlayerStatus status, player::Duration position,
              player::Duration duration = std::chrono::seconds(420)) {
        // Only these three fields change; the rest of the current state carries over from the
        // previous one.
        current.status = status;
        current.position = position;
        current.duration = duration;
        emit stateChanged(current);
    }

    QCoro::Task<> load(domain::PlaybackSession session) override {
        calls << QStringLiteral("load %1").arg(session.masterUrl.toString());
        co_return;
    }
    QCoro::Task<> loadOffline(QString path) override {
        calls << "loadOffline " + path;
        co_return;
    }
    QCoro::Task<> play() override {
        calls << "play";
        co_return;
    }
    QCoro::Task<> pause() override {
        calls << "pause";
        co_return;
    }
    QCoro::Task<> seek(player::Duration position) override {
        // The count is divided by a million, so a count of 1500000 is recorded as "seek 1.5".
        calls << QStringLiteral("seek %1").arg(double(position.count()) / 1e6);
        co_return;
    }
    QCoro::Task<> setSpeed(double speed) override {
        calls << QStringLiteral("speed %1").arg(speed);
        co_return;
    }
    QCoro::Task<> setMaxHeight(std::optional<int> height) override {
        // No height is recorded as "maxHeight auto", a height of 720 as "maxHeight 720".
        calls << QStringLiteral("maxHeight %1").arg(height ? QString::number(*height) : "auto");
        co_return;
    }
    QCoro::Task<> dispose() override {
        // Repeated calls record and emit nothing. The flag is set before the signals, so a
        // listener that calls dispose again does not start a second round.
        if (!disposed) {
            disposed = true;
            calls << "dispose";
            current = current.copyWith(player::PlayerStatus::idle, {.clearFrame = true});
            emit stateChanged(current);
            // Set after the last state and before the signal: listeners of that state still see
            // statesEnded as false, those of ended see true.
            ended_ = true;
            emit ended();
        }
        co_return;
    }
    player::VideoFrameSource* frameSource() const override { return nullptr; }
};

} // namespace zuvo::testing
