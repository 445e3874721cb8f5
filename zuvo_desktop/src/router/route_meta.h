#pragma once

#include "zuvo_desktop/src/shell/shell_destination.h"

#include <QString>

namespace zuvo::desktop {

// What the shell shows for a location: the top bar's two lines and the sidebar's current row.
struct DesktopRouteMeta {
    QString title;
    QString subtitle;
    ZuvoShellDestination destination;

    // A top-level page: the destination's own lines.
    static DesktopRouteMeta of(ZuvoShellDestination destination);
    // By the location's non-empty path segments; the query plays no part.
    static DesktopRouteMeta forLocation(const QString& location);

    bool operator==(const DesktopRouteMeta&) const = default;
};

} // namespace zuvo::desktop
