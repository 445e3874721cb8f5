/*
 * Splits a link once into a raw path, decoded segments and a decoded query, so readers need not
 * decode it again. A part that fails to decode becomes none while the others stay usable.
 */
#include "zuvo_desktop/src/router/location.h"

namespace zuvo::desktop {

Location Location::parse(const QString& text) {
    Location out;
    const std::optional<core::UriParts> parts = core::splitUri(text);
    if (!parts) {
        // An invalid scheme: treated as an outside link nobody knows.
        out.text = text;
        // An empty scheme is still present, so this text can't pass for an in-app location, whose
        // scheme is none.
        out.scheme = QString();
        return out;
    }
    out.scheme = parts->scheme;
    out.path = parts->path;
    if (parts->authority && !parts->scheme) {
        // "//x/y" has no scheme; it is read as a path.
        out.path = QStringLiteral("//") + *parts->authority + parts->path;
    }
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    out.text = hash < 0 ? text : text.left(hash);
    QStringList segments;
    bool decoded = true;
    for (const QStringView raw :
         QStringView(out.path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::optional<QString> segment = core::decodePercent(raw);
        if (!segment) {
            decoded = false;
            break;
        }
        segments.append(*segment);
    }
    // One bad escape drops the whole list: "/a/%zz" gives none, not a shortened ["a"].
    if (decoded) {
        out.segments = segments;
    }
    out.hasQuery = parts->query.has_value() && !parts->query->isEmpty();
    out.query = parts->query ? core::parseQuery(*parts->query)
                             : std::optional<core::QueryParameters>(core::QueryParameters());
    return out;
}

std::optional<QString> Location::queryValue(const QString& name) const {
    if (!query) {
        return std::nullopt;
    }
    for (const auto& [key, value] : *query) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<qint64> wholeNumber(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    // The digit check has already refused signs and spaces, which toLongLong accepts. Only
    // overflow is left to catch: "007" gives 7, while "9223372036854775808" gives none.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace zuvo::desktop
