/*
 * Turns a watermark into one line of text and back, and picks a video height for a session.
 */
#include "zuvo_domain/src/playback/playback.h"

namespace zuvo::domain {

QString PlaybackWatermark::stored() const {
    return text + u'|' + QString::number(opacity) + u'|' + QString::number(period.count());
}

std::optional<PlaybackWatermark> PlaybackWatermark::fromStored(QStringView stored) {
    const qsizetype periodBar = stored.lastIndexOf(u'|');
    if (periodBar < 0) {
        return std::nullopt;
    }
    // The search for the second bar stops before the last one: "a|b|0.5|30" splits into the text
    // "a|b", 0.5 and 30.
    const qsizetype opacityBar = stored.first(periodBar).lastIndexOf(u'|');
    if (opacityBar < 0) {
        return std::nullopt;
    }
    bool opacityOk = false;
    bool periodOk = false;
    const double opacity =
        stored.sliced(opacityBar + 1, periodBar - opacityBar - 1).toDouble(&opacityOk);
    const qlonglong period = stored.sliced(periodBar + 1).toLongLong(&periodOk);
    // Both numbers must parse; the range of the opacity is not checked here.
    if (!opacityOk || !periodOk) {
        return std::nullopt;
    }
    return PlaybackWatermark{stored.first(opacityBar).toString(), opacity,
                             std::chrono::seconds(period)};
}

std::optional<int> PlaybackSession::preferredHeight() const {
    if (renditions.isEmpty()) {
        return std::nullopt;
    }
    std::optional<int> best;
    for (int height : renditions) {
        if (height <= preferredCeiling && (!best || height > *best)) {
            best = height;
        }
    }
    // Reached with no best when all heights exceed 720: 1080, 1440 gives 1080, while 360, 1080,
    // 720 gives 720.
    return best ? best : renditions.first();
}

} // namespace zuvo::domain
