/*
 * Builds the table of routes once and answers lookups from it. A location is compared with the
 * patterns in table order, and the first fit yields the row, its parameters and a key for the
 * page. The row's rule can then turn that match into another location, either because a parameter
 * has the wrong form or because the row has no page of its own. Matches point into the table
 * instead of copying rows.
 */
#include "zuvo_desktop/src/router/route_table.h"

#include "zuvo_core/src/routes.h"

#ifdef ZUVO_ROUTE_PATTERNS_ONLY
// The fuzz build: the rows without their pages.
#define PAGE(type) nullptr
#else
#include "zuvo_feature_auth/src/auth_pages.h"
#include "zuvo_feature_blog/src/pages.h"
#include "zuvo_feature_cart/src/pages.h"
#include "zuvo_feature_catalog/src/catalog_pages.h"
#include "zuvo_feature_dashboard/src/dashboard_pages.h"
#include "zuvo_feature_learn/src/learn_pages.h"
#include "zuvo_feature_orders/src/pages.h"
#include "zuvo_feature_parts/src/parts_pages.h"
#include "zuvo_feature_profile/src/profile_pages.h"
#include "zuvo_feature_settings/src/settings_pages.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_feature_wallet/src/pages.h"
#include "zuvo_ui/src/page_host.h"
// The other variant drops its argument, so the pattern-only build needs neither the feature
// headers nor the page objects named in the table.
#define PAGE(type) &type
#endif

namespace zuvo::desktop {

// Built on the first call and constant from then on, so pointers to its rows, as kept in
// RouteMatch, stay valid until the program exits.
const QList<RouteRow>& routeTable() {
    static const QList<RouteRow> rows = [] {
        // The hand-written form of a row; the number and the screen's URL are worked out below.
        struct Row {
            const char* pattern;
            Navigator navigator;
            RouteRule rule;
            const ui::PageType* page;
        };
        constexpr Navigator S = Navigator::shell;
        constexpr Navigator R = Navigator::root;
        constexpr RouteRule none = RouteRule::none;
        const Row table[] = {
            {"/dashboard", S, none, PAGE(feature::dashboard::dashboardPage)},
            {"/my-courses", S, none, PAGE(feature::profile::myCoursesPage)},
            {"/courses", S, none, PAGE(feature::catalog::coursesPage)},
            {"/courses/:slug", S, none, PAGE(feature::catalog::courseDetailPage)},
            {"/learn/:course/:lesson", S, RouteRule::lesson, PAGE(feature::learn::lessonPage)},
            {"/parts", S, none, PAGE(feature::parts::partsPage)},
            {"/parts/:sku", S, none, PAGE(feature::parts::partDetailPage)},
            {"/cart", S, none, PAGE(feature::cart::cartPage)},
            {"/checkout", S, none, PAGE(feature::cart::checkoutPage)},
            {"/checkout/pay/:uuid", S, none, PAGE(feature::orders::paymentPage)},
            {"/blog", S, none, PAGE(feature::blog::blogPage)},
            {"/blog/:slug", S, none, PAGE(feature::blog::postPage)},
            {"/wallet", S, none, PAGE(feature::wallet::walletPage)},
            {"/profile", S, none, PAGE(feature::profile::profilePage)},
            {"/profile/edit", S, none, PAGE(feature::auth::profileEditPage)},
            {"/orders", S, none, PAGE(feature::orders::ordersPage)},
            {"/orders/:number", S, none, PAGE(feature::orders::orderPage)},
            {"/addresses", S, none, PAGE(feature::cart::addressesPage)},
            {"/downloads", S, none, PAGE(feature::learn::downloadsPage)},
            {"/achievements", S, none, PAGE(feature::profile::achievementsPage)},
            {"/certificates", S, none, PAGE(feature::profile::certificatesPage)},
            {"/settings/appearance", S, none, PAGE(feature::settings::appearancePage)},
            {"/settings/notifications", S, none, PAGE(feature::settings::notificationsPage)},
            {"/settings/privacy", S, none, PAGE(feature::settings::privacyPage)},
            {"/support", S, none, PAGE(feature::support::supportPage)},
            {"/contact", S, none, PAGE(feature::support::contactPage)},
            {"/workshops/:id", S, RouteRule::wholeNumberId, PAGE(feature::dashboard::workshopPage)},
            {"/quizzes/:id", R, RouteRule::wholeNumberId, PAGE(feature::learn::quizPage)},
            {"/auth/phone", R, none, PAGE(feature::auth::phonePage)},
            {"/auth/otp", R, none, PAGE(feature::auth::otpPage)},
            {"/auth/profile", R, none, PAGE(feature::auth::profileSetupPage)},
            // Children without a page of their own.
            {"/courses/:slug/reviews", S, RouteRule::reviews, nullptr},
            {"/certificates/:serial", S, RouteRule::certificate, nullptr},
            {"/support/:ticket", S, RouteRule::ticket, nullptr},
        };
        QList<RouteRow> out;
        // Advances for routes with a page and not for children, so "/auth/profile" gets 31 and the
        // children after it get 0. Inserting a route renumbers those below it.
        int number = 0;
        for (const Row& row : table) {
            // Children are recognised by their rule, not by the null page, which the pattern-only
            // build has in each row. A new redirect-only rule must be added here, or its row is
            // numbered and turns up in routeSamples().
            const bool child = row.rule == RouteRule::reviews ||
                               row.rule == RouteRule::certificate || row.rule == RouteRule::ticket;
            RouteRow r{child ? 0 : ++number,
                       QString::fromLatin1(row.pattern),
                       row.navigator,
                       row.rule,
                       row.page,
                       {}};
#ifndef ZUVO_ROUTE_PATTERNS_ONLY
            // Children have no page type to read a screen from, so their URL stays empty.
            if (row.page) {
                r.page = QString::fromLatin1(row.page->screen);
            }
#endif
            out.append(r);
        }
        return out;
    }();
    return rows;
}

// Compares the pattern's own text and does no matching: "/courses/:slug" finds a row,
// "/courses/arduino-basics" gives null.
const RouteRow* routeRow(const QString& pattern) {
    for (const RouteRow& row : routeTable()) {
        if (row.pattern == pattern) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<RouteMatch> matchRoute(const Location& location) {
    // A location with a scheme or without usable segments fits no route, which resolveLocation()
    // reports as a result without a match.
    if (location.scheme || !location.segments) {
        return std::nullopt;
    }
    const QStringList& segments = *location.segments;
    for (const RouteRow& row : routeTable()) {
        const QStringList parts = row.pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() != segments.size()) {
            continue;
        }
        // Made anew for each row, so parameters taken from a row that fails later do not leak into
        // the next. "/courses/x/other" stores slug as "x" for the reviews row before its last part
        // fails.
        RouteMatch match{&row, {}, {}};
        bool matched = true;
        for (qsizetype i = 0; i < parts.size() && matched; ++i) {
            if (parts[i].startsWith(QLatin1Char(':'))) {
                // The name is stored without its colon, ":slug" as "slug", which is how
                // routeRedirect() asks for it.
                match.params.insert(parts[i].mid(1), segments[i]);
            } else {
                matched = parts[i] == segments[i];
            }
        }
        if (matched) {
            // The key is built from the path and not from the decoded segments, because
            // "/learn/a%2Fb/c" and "/learn/a/b%2Fc" would both decode to "/learn/a/b/c" and share
            // one page. Dropping empty parts keeps a trailing slash from making a second key. A
            // result looks like "/courses/:slug /courses/arduino-basics".
            const QStringList raw = location.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            match.pageKey =
                row.pattern + QLatin1Char(' ') + QLatin1Char('/') + raw.join(QLatin1Char('/'));
            return match;
        }
    }
    return std::nullopt;
}

std::optional<QString> routeRedirect(const RouteMatch& match) {
    // A name the pattern does not have gives an empty string, so the names used below must change
    // together with the table's patterns.
    const auto param = [&](const char* name) { return match.params.value(QLatin1String(name)); };
    switch (match.row->rule) {
    case RouteRule::none:
        return std::nullopt;
    case RouteRule::lesson:
        // "/learn/arduino-basics/101" stays, while "/learn/arduino-basics/intro" goes to the
        // course arduino-basics.
        if (wholeNumber(param("lesson"))) {
            return std::nullopt;
        }
        return core::ZuvoRoutes::course(param("course"));
    // Shared by the workshop and quiz routes, so both patterns have to call their parameter "id".
    case RouteRule::wholeNumberId:
        if (wholeNumber(param("id"))) {
            return std::nullopt;
        }
        return QStringLiteral("/dashboard");
    case RouteRule::reviews:
        return core::withQuery(core::ZuvoRoutes::course(param("slug")),
                               {{QStringLiteral("tab"), QStringLiteral("reviews")}});
    // The serial is dropped; any certificate location leads to the list.
    case RouteRule::certificate:
        return QStringLiteral("/certificates");
    case RouteRule::ticket:
        return core::ZuvoRoutes::supportForTicket(param("ticket"));
    }
    // Each rule returns above, so this is for a value outside the enum. Leaving out a default case
    // lets the compiler warn when a new rule is not handled.
    return std::nullopt;
}

// Fills each numbered pattern with sample values, so "/learn/:course/:lesson" becomes
// "/learn/arduino-basics/101". A parameter with a new name needs a replacement here, or it stays
// in the sample as text.
QStringList routeSamples() {
    QStringList out;
    for (const RouteRow& row : routeTable()) {
        if (row.number == 0) {
            continue;
        }
        QString sample = row.pattern;
        // Replacement works on plain text, so a parameter whose name starts with another's, such
        // as ":idx" with ":id", would be cut short. The slug depends on the route because posts
        // and courses have different samples.
        sample.replace(QLatin1String(":slug"), row.pattern.startsWith(QLatin1String("/blog"))
                                                   ? QStringLiteral("arduino-first-steps")
                                                   : QStringLiteral("arduino-basics"));
        sample.replace(QLatin1String(":course"), QStringLiteral("arduino-basics"));
        sample.replace(QLatin1String(":lesson"), QStringLiteral("101"));
        sample.replace(QLatin1String(":sku"), QStringLiteral("UNO-R3"));
        sample.replace(QLatin1String(":uuid"),
                       QStringLiteral("9b2f6c1e-4d5a-4e8f-a1b2-c3d4e5f60718"));
        sample.replace(QLatin1String(":number"), QStringLiteral("ZV-1001"));
        // Whole numbers, so the route's own rule lets the sample stay instead of sending it to the
        // dashboard.
        sample.replace(QLatin1String(":id"), row.pattern.startsWith(QLatin1String("/quizzes"))
                                                 ? QStringLiteral("31")
                                                 : QStringLiteral("9"));
        out.append(sample);
    }
    return out;
}

} // namespace zuvo::desktop
