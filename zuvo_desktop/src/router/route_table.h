#pragma once

#include "zuvo_desktop/src/router/location.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace zuvo::ui {
struct PageType;
}

namespace zuvo::desktop {

// The navigator that shows a page: the shell's (inside the chrome) or the window's own.
enum class Navigator { root, shell };

// The rule a route runs on its own match, after the top-level rules.
enum class RouteRule {
    none,
    // the lesson segment must be a whole number, else the course
    lesson,
    // the id must be a whole number, else "/dashboard"
    wholeNumberId,
    // redirect-only children
    reviews,
    certificate,
    ticket,
};

// One location: its pattern, navigator and rule, and the page it shows (its screen and the
// maker of its page object).
struct RouteRow {
    int number = 0;  // 1..31; 0 for a redirect-only child
    QString pattern; // "/courses/:slug"
    Navigator navigator = Navigator::shell;
    RouteRule rule = RouteRule::none;
    const ui::PageType* type = nullptr; // none for a redirect-only child
    QString page;                       // the screen's URL
};

// The 31 routes in their declaration order, then the three redirect-only children.
const QList<RouteRow>& routeTable();
// The row of `pattern`, or null.
const RouteRow* routeRow(const QString& pattern);

struct RouteMatch {
    const RouteRow* row = nullptr;
    // Path parameters by name, decoded.
    QMap<QString, QString> params;
    // Pattern and matched path: one per page, the same across query changes.
    QString pageKey;
};

// The first row whose pattern matches the location's path (exact, case-sensitive literals;
// a parameter takes any one segment).
std::optional<RouteMatch> matchRoute(const Location& location);

// The route's own redirect, or none to stay.
std::optional<QString> routeRedirect(const RouteMatch& match);

// A location of each of the 31 routes with the demo data's samples, in table order.
QStringList routeSamples();

} // namespace zuvo::desktop
