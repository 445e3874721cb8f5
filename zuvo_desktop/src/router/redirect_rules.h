#pragma once

#include "zuvo_desktop/src/router/location.h"
#include "zuvo_desktop/src/router/route_table.h"

#include <QString>
#include <functional>
#include <optional>

namespace zuvo::desktop {

class SessionController;

// Where to go instead of a location, or none to show it.
using RedirectRule = std::function<std::optional<QString>(const Location&)>;

// The rules every navigation and every session change runs first: outside links, the "/home"
// alias, the sign-in guard (remembering the wanted location), the profile hold, and leaving
// the sign-in pages for the remembered location.
std::optional<QString> sessionRedirect(SessionController& session, const Location& location);

// Redirects in a row that a navigation may take; one more shows the error page.
inline constexpr int redirectLimit = 5;

struct Resolution {
    // The location finally reached (the failing one on an error).
    Location location;
    // None: no route matches, or the redirects did not settle.
    std::optional<RouteMatch> match;
};

// Runs `redirect`, then the matched route's own rule, starting again after every redirect.
Resolution resolveLocation(const QString& location, const RedirectRule& redirect);

} // namespace zuvo::desktop
