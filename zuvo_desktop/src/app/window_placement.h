#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <optional>

namespace zuvo::desktop {

// Where the main window may open, given the available areas of the screens.
class WindowPlacement {
public:
    // The height of the window's top strip (its title bar) that must lie on some screen.
    static constexpr int kTopStrip = 32;

    // Stored bounds, rounded to whole pixels, when they fit the screen they land on (the one
    // they overlap most) and their top strip lies wholly on the screens' available areas;
    // otherwise nothing.
    static std::optional<QRect> usable(const QRectF& stored, const QList<QRect>& areas);

    // The top left that centres `size` in `area`, never left of or above the area's corner.
    static QPoint centred(const QRect& area, const QSize& size);

    // The available areas of the screens now attached.
    static QList<QRect> screenAreas();
};

} // namespace zuvo::desktop
