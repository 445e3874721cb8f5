/*
 * Builds in-app paths from raw values, turns outside links back into such paths, and decides which
 * locations need a signed-in user. A link is split, its scheme and host are checked, its segments
 * are decoded and matched against the grammar, and only then is a location put together again. The
 * guard shares the splitting and decoding helpers but not the grammar: it reduces a location to a
 * plain path and compares prefixes. A link refused at any step gives no location, while a location
 * the guard cannot read counts as protected.
 */
#include "zuvo_core/src/routes.h"

#include "zuvo_core/src/uri_text.h"

namespace zuvo::core {

namespace {

// A decoded segment that keeps the path's shape.
bool acceptableSegment(const QString& segment) {
    // A segment such as "a%2Fb" decodes to "a/b", which would count as two segments once the path
    // is joined; a dot segment could be resolved away and leave a different path.
    return !segment.contains(QLatin1Char('/')) && segment != QLatin1String(".") &&
           segment != QLatin1String("..");
}

// The decoded, non-empty path segments of `path`; nothing when a segment does not decode or
// decodes to something that would change the path's shape.
std::optional<QStringList> decodedSegments(const QString& path) {
    QStringList out;
    // Splitting comes before decoding, so an escaped slash stays inside its segment and is refused
    // there instead of adding a segment.
    for (const QStringView raw : QStringView(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::optional<QString> segment = decodePercent(raw);
        if (!segment || !acceptableSegment(*segment)) {
            return std::nullopt;
        }
        out.append(*segment);
    }
    return out;
}

} // namespace

QString ZuvoRoutes::course(const QString& slug) {
    return QStringLiteral("/courses/") + encodeUriComponent(slug);
}

QString ZuvoRoutes::lesson(const QString& courseSlug, const QString& lessonId) {
    return QStringLiteral("/learn/") + encodeUriComponent(courseSlug) + QLatin1Char('/') +
           encodeUriComponent(lessonId);
}

QString ZuvoRoutes::post(const QString& slug) {
    return QStringLiteral("/blog/") + encodeUriComponent(slug);
}

QString ZuvoRoutes::part(const QString& sku) {
    return QStringLiteral("/parts/") + encodeUriComponent(sku);
}

QString ZuvoRoutes::order(const QString& number) {
    return QStringLiteral("/orders/") + encodeUriComponent(number);
}

QString ZuvoRoutes::payment(const QString& paymentUuid) {
    return QStringLiteral("/checkout/pay/") + encodeUriComponent(paymentUuid);
}

QString ZuvoRoutes::ticket(const QString& number) {
    return QStringLiteral("/support/") + encodeUriComponent(number);
}

QString ZuvoRoutes::workshop(const QString& id) {
    return QStringLiteral("/workshops/") + encodeUriComponent(id);
}

QString ZuvoRoutes::quiz(qint64 id) {
    return QStringLiteral("/quizzes/") + QString::number(id);
}

QString ZuvoRoutes::supportForOrder(const QString& orderNumber) {
    // Form encoding writes a space as "+" and a plus sign as "%2B", so "A 1" gives
    // "/support?order=A+1".
    return QStringLiteral("/support?order=") + encodeFormComponent(orderNumber);
}

QString ZuvoRoutes::supportForTicket(const QString& number) {
    return withQuery(QStringLiteral("/support"), {{QStringLiteral("ticket"), number}});
}

// Skipping empty parts drops the empty piece before the leading slash, so "/orders/{number}"
// becomes "orders" and "{number}", the same shape as a split link.
ZuvoLinkPattern::ZuvoLinkPattern(const QString& pattern)
    : pattern_(pattern), segments_(pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {}

bool ZuvoLinkPattern::matches(const QStringList& segments) const {
    if (segments.size() != segments_.size()) {
        return false;
    }
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segments[i].isEmpty()) {
            return false;
        }
        // The opening brace alone marks a placeholder; literals compare case-sensitively.
        if (!segments_[i].startsWith(QLatin1Char('{')) && segments_[i] != segments[i]) {
            return false;
        }
    }
    return true;
}

const QList<ZuvoLinkPattern>& ZuvoDeepLink::grammar() {
    static const QList<ZuvoLinkPattern> patterns = [] {
        QList<ZuvoLinkPattern> out;
        for (const char* p : {"/home",           "/dashboard",
                              "/my-courses",     "/courses",
                              "/courses/{slug}", "/learn/{course}/{lesson}",
                              "/parts",          "/parts/{sku}",
                              "/cart",           "/checkout",
                              "/orders",         "/orders/{number}",
                              "/wallet",         "/blog",
                              "/blog/{slug}",    "/profile",
                              "/support",        "/support/{ticket}",
                              "/contact",        "/workshops/{id}",
                              "/certificates",   "/certificates/{serial}",
                              "/quizzes/{id}"}) {
            out.append(ZuvoLinkPattern(QString::fromLatin1(p)));
        }
        return out;
    }();
    return patterns;
}

std::optional<QString> ZuvoDeepLink::resolve(const QString& link) const {
    const std::optional<UriParts> parts = splitUri(link);
    if (!parts) {
        return std::nullopt;
    }
    QStringList segments;
    if (parts->scheme == QLatin1String("zuvo")) {
        if (parts->authority) {
            const std::optional<QString> host = hostOf(*parts->authority);
            if (!host || (!host->isEmpty() && !acceptableSegment(*host))) {
                return std::nullopt;
            }
            if (!host->isEmpty()) {
                segments.append(*host);
            }
        }
    } else if (parts->scheme == QLatin1String("https")) {
        const std::optional<QString> host =
            parts->authority ? hostOf(*parts->authority) : std::nullopt;
        // hostOf returns lower case, so the configured host is lowered too before the exact
        // comparison.
        const QString site = siteHost_.toLower();
        if (site.isEmpty() || !host || (*host != site && *host != QStringLiteral("www.") + site)) {
            return std::nullopt;
        }
    } else if (parts->scheme || parts->authority) {
        // A relative link has neither scheme nor authority and goes on; another scheme or
        // "//host/path" ends here.
        return std::nullopt;
    }
    const std::optional<QStringList> pathSegments = decodedSegments(parts->path);
    if (!pathSegments) {
        return std::nullopt;
    }
    segments.append(*pathSegments);
    if (segments.isEmpty()) {
        return std::nullopt;
    }
    bool known = false;
    for (const ZuvoLinkPattern& pattern : grammar()) {
        if (pattern.matches(segments)) {
            known = true;
            break;
        }
    }
    if (!known) {
        return std::nullopt;
    }
    const QString path = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    // A missing query becomes an empty list, so an empty optional here means only a query that
    // failed to decode.
    const std::optional<QueryParameters> query =
        parts->query ? parseQuery(*parts->query)
                     : std::optional<QueryParameters>(QueryParameters());
    if (!query) {
        return std::nullopt;
    }
    if (query->isEmpty()) {
        // Decoded, but a "%", "?" or "#" inside a segment stays escaped so that it cannot
        // start an escape, a query or a fragment of the location.
        QString out = path;
        out.replace(QLatin1Char('%'), QLatin1String("%25"))
            .replace(QLatin1Char('?'), QLatin1String("%3F"))
            .replace(QLatin1Char('#'), QLatin1String("%23"));
        return out;
    }
    // With parameters the whole path is percent-encoded: "/courses/a b" with x=1 gives
    // "/courses/a%20b?x=1", while without parameters the space stays as it is.
    return withQuery(encodeUriPath(path), *query);
}

QString ZuvoDeepLink::url(const QString& path) const {
    // The path goes in as given, so it must already be encoded.
    return QStringLiteral("https://") + siteHost_ +
           (path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + path;
}

const QStringList& ZuvoAuthGuard::protectedPrefixes() {
    static const QStringList prefixes = {
        QStringLiteral("/learn"),        QStringLiteral("/checkout"),  QStringLiteral("/orders"),
        QStringLiteral("/my-courses"),   QStringLiteral("/addresses"), QStringLiteral("/support"),
        QStringLiteral("/certificates"), QStringLiteral("/quizzes"),
    };
    return prefixes;
}

bool ZuvoAuthGuard::requiresSignIn(const QString& location) {
    const std::optional<UriParts> parts = splitUri(location);
    if (!parts) {
        return true;
    }
    // The path as the router will see it: decoded, without empty or dot segments. What does
    // not decode is guarded.
    QString pathText = parts->path;
    if (parts->authority && !parts->scheme) {
        // "//learn/x" is read as a path.
        pathText = QLatin1Char('/') + *parts->authority + pathText;
    }
    // Unlike in resolve, the path is decoded before it is split, so an escaped slash separates
    // segments: "/learn%2Fx" is judged as "/learn/x".
    const std::optional<QString> decoded = decodePercent(pathText);
    if (!decoded) {
        return true;
    }
    QStringList segments;
    for (const QString& segment : decoded->split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..")) {
            // A ".." at the root has nothing to remove and is dropped; "/courses/../learn/x"
            // reduces to "/learn/x" and is guarded.
            if (!segments.isEmpty()) {
                segments.removeLast();
            }
        } else if (segment != QLatin1String(".")) {
            segments.append(segment);
        }
    }
    const QString path = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    for (const QString& prefix : protectedPrefixes()) {
        // The added slash ends the match at a segment border: "/orders/5" is guarded, "/ordersx"
        // is not.
        if (path == prefix || path.startsWith(prefix + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

} // namespace zuvo::core
