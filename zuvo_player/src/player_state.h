#pragma once

#include "zuvo_core/src/failure.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

namespace zuvo::player {

Q_NAMESPACE

using Duration = std::chrono::microseconds;

enum class PlayerStatus {
    idle,      // nothing loaded, or disposed
    loading,   // a load has started and the first frame has not arrived yet
    playing,   //
    paused,    //
    buffering, // playing but waiting for data
    ended,     // played to the end
    failed,    // the load or the engine failed; the state carries the failure
};
Q_ENUM_NS(PlayerStatus)

QString toString(PlayerStatus status);

// What a copy of a state changes besides its status.
struct PlayerStateChanges {
    std::optional<Duration> position{};
    std::optional<Duration> buffered{};
    bool clearFailure = false;
    bool clearFrame = false;
};

// One snapshot of a player.
struct PlayerState {
    Q_GADGET
    QML_VALUE_TYPE(playerState)
    Q_PROPERTY(zuvo::player::PlayerStatus status MEMBER status)
    Q_PROPERTY(double positionSeconds READ positionSeconds)
    Q_PROPERTY(double durationSeconds READ durationSeconds)
    Q_PROPERTY(double bufferedSeconds READ bufferedSeconds)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(int quality READ qualityOrZero)
    Q_PROPERTY(int videoWidth READ videoWidthOrZero)
    Q_PROPERTY(bool hasFrame MEMBER hasFrame)
    Q_PROPERTY(bool isFailed READ isFailed)
    Q_PROPERTY(QString failureMessage READ failureMessage)

public:
    PlayerStatus status = PlayerStatus::idle;
    Duration position{};
    Duration duration{}; // zero while unknown
    Duration buffered{}; // the position up to which the engine holds data
    double rate = 1.0;
    std::optional<int> quality{};    // height of the video being shown
    std::optional<int> videoWidth{}; // width of the video being shown
    bool hasFrame = false;           // the frame source shows the video
    core::FailurePtr failure{};      // why the player failed

    // idle, zero durations, rate 1.0, nothing else.
    static const PlayerState& initial();

    // The given status; duration, rate, quality and width kept. A failure can only be kept
    // or cleared here: a state with a new failure is built whole.
    PlayerState copyWith(PlayerStatus newStatus, PlayerStateChanges changes = {}) const;

    // videoWidth / quality when both are at least 1, else 16:9.
    double aspectRatio() const;

    double positionSeconds() const { return std::chrono::duration<double>(position).count(); }
    double durationSeconds() const { return std::chrono::duration<double>(duration).count(); }
    double bufferedSeconds() const { return std::chrono::duration<double>(buffered).count(); }
    int qualityOrZero() const { return quality.value_or(0); }
    int videoWidthOrZero() const { return videoWidth.value_or(0); }
    bool isFailed() const { return status == PlayerStatus::failed; }
    QString failureMessage() const { return failure ? failure->message() : QString(); }

    // Failures compare by identity.
    friend bool operator==(const PlayerState& a, const PlayerState& b) = default;
};

} // namespace zuvo::player

Q_DECLARE_METATYPE(zuvo::player::PlayerState)
