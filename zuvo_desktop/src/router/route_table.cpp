#include "zuvo_desktop/src/router/route_table.h"

#include "zuvo_core/src/routes.h"

#include <QMap>

namespace zuvo::desktop {

QString placeholderPageUrl() {
    return QStringLiteral("qrc:/qt/qml/Zuvo/Desktop/PlaceholderPage.qml");
}

namespace {

// The screens that have landed, by route number.
QString pageUrl(int number) {
    static const QMap<int, QString> pages{
        {1, QStringLiteral("DashboardDesktopScreen.qml")},
        {2, QStringLiteral("MyCoursesDesktopScreen.qml")},
        {3, QStringLiteral("CoursesDesktopScreen.qml")},
        {4, QStringLiteral("CourseDetailDesktopScreen.qml")},
        {5, QStringLiteral("LessonPlayerDesktopScreen.qml")},
        {6, QStringLiteral("PartsDesktopScreen.qml")},
        {7, QStringLiteral("PartDetailScreen.qml")},
        {8, QStringLiteral("CartDesktopScreen.qml")},
        {9, QStringLiteral("CheckoutDesktopScreen.qml")},
        {10, QStringLiteral("PaymentDesktopScreen.qml")},
        {11, QStringLiteral("BlogDesktopScreen.qml")},
        {12, QStringLiteral("PostDesktopScreen.qml")},
        {13, QStringLiteral("WalletDesktopScreen.qml")},
        {14, QStringLiteral("ProfileDesktopScreen.qml")},
        {15, QStringLiteral("ProfileFormScreen.qml")},
        {16, QStringLiteral("OrdersDesktopScreen.qml")},
        {17, QStringLiteral("OrderDesktopScreen.qml")},
        {18, QStringLiteral("AddressBookScreen.qml")},
        {19, QStringLiteral("DownloadsDesktopScreen.qml")},
        {20, QStringLiteral("AchievementsDesktopScreen.qml")},
        {21, QStringLiteral("CertificatesDesktopScreen.qml")},
        {22, QStringLiteral("AppearanceScreen.qml")},
        {23, QStringLiteral("NotificationsScreen.qml")},
        {24, QStringLiteral("PrivacyScreen.qml")},
        {25, QStringLiteral("SupportDesktopScreen.qml")},
        {26, QStringLiteral("ContactDesktopScreen.qml")},
        {27, QStringLiteral("WorkshopScreen.qml")},
        {28, QStringLiteral("QuizDesktopScreen.qml")},
        {29, QStringLiteral("PhoneScreen.qml")},
        {30, QStringLiteral("OtpScreen.qml")},
        {31, QStringLiteral("ProfileFormScreen.qml")},
    };
    const auto page = pages.find(number);
    return page == pages.end() ? placeholderPageUrl()
                               : QStringLiteral("qrc:/qt/qml/Zuvo/Desktop/") + *page;
}

} // namespace

const QList<RouteRow>& routeTable() {
    static const QList<RouteRow> rows = [] {
        struct Row {
            const char* pattern;
            Navigator navigator;
            RouteRule rule;
        };
        constexpr Navigator S = Navigator::shell;
        constexpr Navigator R = Navigator::root;
        const Row table[] = {
            {"/dashboard", S, RouteRule::none},
            {"/my-courses", S, RouteRule::none},
            {"/courses", S, RouteRule::none},
            {"/courses/:slug", S, RouteRule::none},
            {"/learn/:course/:lesson", S, RouteRule::lesson},
            {"/parts", S, RouteRule::none},
            {"/parts/:sku", S, RouteRule::none},
            {"/cart", S, RouteRule::none},
            {"/checkout", S, RouteRule::none},
            {"/checkout/pay/:uuid", S, RouteRule::none},
            {"/blog", S, RouteRule::none},
            {"/blog/:slug", S, RouteRule::none},
            {"/wallet", S, RouteRule::none},
            {"/profile", S, RouteRule::none},
            {"/profile/edit", S, RouteRule::none},
            {"/orders", S, RouteRule::none},
            {"/orders/:number", S, RouteRule::none},
            {"/addresses", S, RouteRule::none},
            {"/downloads", S, RouteRule::none},
            {"/achievements", S, RouteRule::none},
            {"/certificates", S, RouteRule::none},
            {"/settings/appearance", S, RouteRule::none},
            {"/settings/notifications", S, RouteRule::none},
            {"/settings/privacy", S, RouteRule::none},
            {"/support", S, RouteRule::none},
            {"/contact", S, RouteRule::none},
            {"/workshops/:id", S, RouteRule::wholeNumberId},
            {"/quizzes/:id", R, RouteRule::wholeNumberId},
            {"/auth/phone", R, RouteRule::none},
            {"/auth/otp", R, RouteRule::none},
            {"/auth/profile", R, RouteRule::none},
            // Children without a page of their own.
            {"/courses/:slug/reviews", S, RouteRule::reviews},
            {"/certificates/:serial", S, RouteRule::certificate},
            {"/support/:ticket", S, RouteRule::ticket},
        };
        QList<RouteRow> out;
        int number = 0;
        for (const Row& row : table) {
            const bool child = row.rule == RouteRule::reviews ||
                               row.rule == RouteRule::certificate || row.rule == RouteRule::ticket;
            const int n = child ? 0 : ++number;
            out.append(RouteRow{n, QString::fromLatin1(row.pattern), row.navigator, row.rule,
                                child ? QString() : pageUrl(n)});
        }
        return out;
    }();
    return rows;
}

const RouteRow* routeRow(const QString& pattern) {
    for (const RouteRow& row : routeTable()) {
        if (row.pattern == pattern) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<RouteMatch> matchRoute(const Location& location) {
    if (location.scheme || !location.segments) {
        return std::nullopt;
    }
    const QStringList& segments = *location.segments;
    for (const RouteRow& row : routeTable()) {
        const QStringList parts = row.pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() != segments.size()) {
            continue;
        }
        RouteMatch match{&row, {}, {}};
        bool matched = true;
        for (qsizetype i = 0; i < parts.size() && matched; ++i) {
            if (parts[i].startsWith(QLatin1Char(':'))) {
                match.params.insert(parts[i].mid(1), segments[i]);
            } else {
                matched = parts[i] == segments[i];
            }
        }
        if (matched) {
            const QStringList raw = location.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            match.pageKey =
                row.pattern + QLatin1Char(' ') + QLatin1Char('/') + raw.join(QLatin1Char('/'));
            return match;
        }
    }
    return std::nullopt;
}

std::optional<QString> routeRedirect(const RouteMatch& match) {
    const auto param = [&](const char* name) { return match.params.value(QLatin1String(name)); };
    switch (match.row->rule) {
    case RouteRule::none:
        return std::nullopt;
    case RouteRule::lesson:
        if (wholeNumber(param("lesson"))) {
            return std::nullopt;
        }
        return core::ZuvoRoutes::course(param("course"));
    case RouteRule::wholeNumberId:
        if (wholeNumber(param("id"))) {
            return std::nullopt;
        }
        return QStringLiteral("/dashboard");
    case RouteRule::reviews:
        return core::withQuery(core::ZuvoRoutes::course(param("slug")),
                               {{QStringLiteral("tab"), QStringLiteral("reviews")}});
    case RouteRule::certificate:
        return QStringLiteral("/certificates");
    case RouteRule::ticket:
        return supportTicket(param("ticket"));
    }
    return std::nullopt;
}

QStringList routeSamples() {
    QStringList out;
    for (const RouteRow& row : routeTable()) {
        if (row.number == 0) {
            continue;
        }
        QString sample = row.pattern;
        sample.replace(QLatin1String(":slug"), row.pattern.startsWith(QLatin1String("/blog"))
                                                   ? QStringLiteral("arduino-first-steps")
                                                   : QStringLiteral("arduino-basics"));
        sample.replace(QLatin1String(":course"), QStringLiteral("arduino-basics"));
        sample.replace(QLatin1String(":lesson"), QStringLiteral("101"));
        sample.replace(QLatin1String(":sku"), QStringLiteral("UNO-R3"));
        sample.replace(QLatin1String(":uuid"),
                       QStringLiteral("9b2f6c1e-4d5a-4e8f-a1b2-c3d4e5f60718"));
        sample.replace(QLatin1String(":number"), QStringLiteral("ZV-1001"));
        sample.replace(QLatin1String(":id"), row.pattern.startsWith(QLatin1String("/quizzes"))
                                                 ? QStringLiteral("31")
                                                 : QStringLiteral("9"));
        out.append(sample);
    }
    return out;
}

QString supportTicket(const QString& ticket) {
    return core::withQuery(QStringLiteral("/support"), {{QStringLiteral("ticket"), ticket}});
}

} // namespace zuvo::desktop
