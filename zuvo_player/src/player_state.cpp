/*
 * Names player states and derives new snapshots from old ones without changing the original.
 */
#include "zuvo_player/src/player_state.h"

namespace zuvo::player {

QString toString(PlayerStatus status) {
    switch (status) {
    case PlayerStatus::idle:
        return QStringLiteral("idle");
    case PlayerStatus::loading:
        return QStringLiteral("loading");
    case PlayerStatus::playing:
        return QStringLiteral("playing");
    case PlayerStatus::paused:
        return QStringLiteral("paused");
    case PlayerStatus::buffering:
        return QStringLiteral("buffering");
    case PlayerStatus::ended:
        return QStringLiteral("ended");
    case PlayerStatus::failed:
        return QStringLiteral("failed");
    }
    // Reached for a value outside the enum, which gives a null string.
    return {};
}

const PlayerState& PlayerState::initial() {
    static const PlayerState state{};
    return state;
}

// Starts from a full copy, so whatever changes leaves unset carries over. A failure also stays
// when the status moves away from failed, unless clearFailure is set.
PlayerState PlayerState::copyWith(PlayerStatus newStatus, PlayerStateChanges changes) const {
    PlayerState copy = *this;
    copy.status = newStatus;
    if (changes.position) {
        copy.position = *changes.position;
    }
    if (changes.buffered) {
        copy.buffered = *changes.buffered;
    }
    if (changes.clearFailure) {
        copy.failure.reset();
    }
    if (changes.clearFrame) {
        copy.hasFrame = false;
    }
    return copy;
}

// quality is the height: 1280 / 720 gives about 1.78. Requiring at least 1 keeps a zero height out
// of the division.
double PlayerState::aspectRatio() const {
    if (videoWidth && quality && *videoWidth >= 1 && *quality >= 1) {
        return double(*videoWidth) / double(*quality);
    }
    return 16.0 / 9.0;
}

} // namespace zuvo::player
