/*
 * Exposes the player texts to QML, mostly by forwarding to LearnCopy, with seconds turned into
 * Duration first.
 */
#include "zuvo_player/src/player_copy.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_player/src/learn_copy.h"

#include <cmath>

namespace zuvo::player {

namespace {
// NaN and infinity become 0 and the rest is held to 0 … 1e9 s, at most 1e15 microseconds, so the
// conversion to integers cannot overflow.
Duration fromSeconds(double s) {
    return std::chrono::duration_cast<Duration>(
        std::chrono::duration<double>(std::isfinite(s) ? std::clamp(s, 0.0, 1e9) : 0.0));
}
} // namespace

QString PlayerCopy::qualityOption(int height) const {
    return LearnCopy::qualityOption(height);
}
QString PlayerCopy::speedOption(double speed) const {
    return LearnCopy::speedOption(speed);
}
QString PlayerCopy::elapsed(double positionSeconds, double durationSeconds) const {
    return LearnCopy::elapsed(fromSeconds(positionSeconds), fromSeconds(durationSeconds));
}
QString PlayerCopy::lessonCounter(int index, int total) const {
    return LearnCopy::lessonCounter(index, total);
}
QString PlayerCopy::autoplayIn(int seconds) const {
    return LearnCopy::autoplayIn(seconds);
}
QString PlayerCopy::levelPercent(double level) const {
    // Rounded before formatting: 0.376 gives 37.6 and then 38.
    return core::Fa::percent(std::round(level * 100));
}

} // namespace zuvo::player
