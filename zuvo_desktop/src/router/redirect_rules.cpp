/*
 * Follows a requested location through redirects until it settles on a route or fails. Each round
 * asks the caller's rule first, then the matched route's own, and a redirect from either is parsed
 * and put through both again. The session rule is a chain in which the first case that applies
 * decides, and it also writes to the session when it holds a location back for later.
 */
#include "zuvo_desktop/src/router/redirect_rules.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/session/session_controller.h"

namespace zuvo::desktop {

namespace {

const QString dashboard = QStringLiteral("/dashboard");

} // namespace

std::optional<QString> sessionRedirect(SessionController& session, const Location& location) {
    if (location.scheme) {
        return BuildSettings::siteLinks().resolve(location.text).value_or(dashboard);
    }
    if (location.path == QLatin1String("/home")) {
        if (!location.hasQuery) {
            return dashboard;
        }
        // The query has no parsed form here, so the text from the "?" on is copied unchanged:
        // "/home?x" would give "/dashboard?x".
        if (!location.query) {
            return dashboard + location.text.mid(location.text.indexOf(QLatin1Char('?')));
        }
        return core::withQuery(dashboard, *location.query);
    }
    const QString& wanted = location.text;
    if (!session.isSignedIn()) {
        if (core::ZuvoAuthGuard::requiresSignIn(wanted)) {
            session.stashIntent(wanted);
            return QStringLiteral("/auth/phone");
        }
        return std::nullopt;
    }
    if (session.profileComplete() == false) {
        if (location.path == QLatin1String("/auth/profile")) {
            return std::nullopt;
        }
        session.stashIntent(wanted);
        return QStringLiteral("/auth/profile");
    }
    if (location.path.startsWith(QLatin1String("/auth/"))) {
        // The hold above already took a known false, so a value that still fails this test is one
        // not known yet.
        if (!session.profileComplete()) {
            return session.intent().value_or(dashboard);
        }
        return session.takeIntent().value_or(dashboard);
    }
    return std::nullopt;
}

Resolution resolveLocation(const QString& location, const RedirectRule& redirect) {
    Location current = Location::parse(location);
    for (int redirects = 0;; ++redirects) {
        std::optional<RouteMatch> match;
        std::optional<QString> next = redirect(current);
        if (!next) {
            match = matchRoute(current);
            if (!match) {
                return {current, std::nullopt};
            }
            next = routeRedirect(*match);
        }
        if (!next) {
            return {current, match};
        }
        // Tested after both rules have run, so the location reached by the fifth redirect can
        // still settle; a sixth request ends here with the location that asked for it.
        if (redirects == redirectLimit) {
            return {current, std::nullopt};
        }
        current = Location::parse(*next);
    }
}

} // namespace zuvo::desktop
