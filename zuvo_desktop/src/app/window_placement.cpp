/*
 * Decides where a window may open. The checks work on plain rectangles; only screenAreas asks Qt
 * for the attached screens, so it needs a running QGuiApplication. No state is kept between calls,
 * and a caller that gets nothing from usable can fall back on centred.
 */
#include "zuvo_desktop/src/app/window_placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvo::desktop {

std::optional<QRect> WindowPlacement::usable(const QRectF& stored, const QList<QRect>& areas) {
    // Half the int range for each value leaves room for the edge sums QRect makes from position
    // and size.
    const double limit = std::numeric_limits<int>::max() / 2.0;
    for (double v : {stored.left(), stored.top(), stored.width(), stored.height()}) {
        if (!std::isfinite(v) || std::abs(v) > limit) {
            return std::nullopt;
        }
    }
    const QRect bounds(int(std::lround(stored.left())), int(std::lround(stored.top())),
                       int(std::lround(stored.width())), int(std::lround(stored.height())));
    if (bounds.isEmpty()) {
        return std::nullopt;
    }
    const QRect* home = nullptr;
    qint64 overlap = 0;
    QRegion reachable;
    for (const QRect& area : areas) {
        reachable += area;
        const QRect common = area.intersected(bounds);
        const qint64 size = qint64(common.width()) * common.height();
        if (!common.isEmpty() && size > overlap) {
            overlap = size;
            home = &area;
        }
    }
    if (!home || bounds.width() > home->width() || bounds.height() > home->height()) {
        return std::nullopt;
    }
    // The strip may span neighbouring screens, as it is tested against their union. With one area
    // of 1920 by 1040 at the origin, 800 by 600 at (-100, 0) fails: 100 pixels of its strip lie
    // outside.
    const QRegion strip(QRect(bounds.left(), bounds.top(), bounds.width(), kTopStrip));
    if (!strip.subtracted(reachable).isEmpty()) {
        return std::nullopt;
    }
    return bounds;
}

QPoint WindowPlacement::centred(const QRect& area, const QSize& size) {
    // Centring 1380 by 868 in 1920 by 1040 adds (270, 86).
    return area.topLeft() + QPoint(std::max(0, (area.width() - size.width()) / 2),
                                   std::max(0, (area.height() - size.height()) / 2));
}

QList<QRect> WindowPlacement::screenAreas() {
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace zuvo::desktop
