/*
 * Translates part filters to and from the "/parts?…" location. parse() is lenient: a value it
 * cannot read counts as not given. toQuery() leaves out the defaults parse() would fill in and
 * writes the rest in a fixed order, so equal filters give equal text, which location() then
 * encodes and joins.
 */
#include "zuvo_feature_parts/src/parts_url.h"

#include <algorithm>

namespace zuvo::feature::parts {

using domain::PartQuery;
using domain::PartSort;

namespace {

// A missing key and an empty value both give nullopt, so "?q=" does not become a search for an
// empty text.
std::optional<QString> nonEmpty(const QMap<QString, QString>& params, const char* key) {
    const QString value = params.value(QLatin1String(key));
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// Reads a price bound made of ASCII digits alone: "1200" gives 1200, while "-5", "+5" and "1.5"
// give nullopt. The digits are checked by hand because toLongLong() would accept a sign.
std::optional<qint64> bound(const QMap<QString, QString>& params, const char* key) {
    const QString value = params.value(QLatin1String(key));
    if (value.isEmpty()) {
        return std::nullopt;
    }
    for (QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    // Digits alone can still overflow: 9223372036854775808 is one above the largest qint64, so ok
    // is false and the bound is dropped.
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

PartQuery PartsUrl::parse(const QMap<QString, QString>& params) {
    PartQuery q;
    q.search = nonEmpty(params, "q");
    q.category = nonEmpty(params, "cat");
    q.sub = nonEmpty(params, "sub");
    // "a, b,,a" gives the brands a and b: pieces are trimmed, empty ones skipped and the set drops
    // repeats. A missing value splits into one empty piece and so adds nothing.
    for (const QString& piece : params.value(QStringLiteral("brand")).split(QLatin1Char(','))) {
        const QString brand = piece.trimmed();
        if (!brand.isEmpty()) {
            q.brands.insert(brand);
        }
    }
    q.minPrice = bound(params, "min");
    q.maxPrice = bound(params, "max");
    q.inStockOnly = params.value(QStringLiteral("stock")) == QLatin1String("1");
    // A missing or unknown sort falls back to popular, which is why toQuery() can leave popular
    // out.
    q.sort = PartSort::fromKey(params.value(QStringLiteral("sort"))).value_or(PartSort::popular);
    return q;
}

core::QueryParameters PartsUrl::toQuery(const PartQuery& q) {
    core::QueryParameters out;
    if (q.search) {
        out.append({QStringLiteral("q"), *q.search});
    }
    if (q.category) {
        out.append({QStringLiteral("cat"), *q.category});
    }
    if (q.sub) {
        out.append({QStringLiteral("sub"), *q.sub});
    }
    if (!q.brands.isEmpty()) {
        QStringList brands = q.brands.values();
        // A QSet has no dependable order, so without the sort the same brands could give different
        // locations.
        std::sort(brands.begin(), brands.end()); // by UTF-16 code unit, not by locale
        out.append({QStringLiteral("brand"), brands.join(QLatin1Char(','))});
    }
    if (q.minPrice) {
        out.append({QStringLiteral("min"), QString::number(*q.minPrice)});
    }
    if (q.maxPrice) {
        out.append({QStringLiteral("max"), QString::number(*q.maxPrice)});
    }
    if (q.inStockOnly) {
        out.append({QStringLiteral("stock"), QStringLiteral("1")});
    }
    if (q.sort != PartSort::popular) {
        out.append({QStringLiteral("sort"), q.sort.key()});
    }
    return out;
}

// A search for "x" with the stock filter gives "/parts?q=x&stock=1", and no filters give plain
// "/parts". Keys and values are encoded one by one, so an "&" or "=" inside a value does not split
// it.
QString PartsUrl::location(const PartQuery& q) {
    QString out = QStringLiteral("/parts");
    const core::QueryParameters query = toQuery(q);
    for (qsizetype i = 0; i < query.size(); ++i) {
        out += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) +
               core::encodeFormComponent(query[i].first) + QLatin1Char('=') +
               core::encodeFormComponent(query[i].second);
    }
    return out;
}

} // namespace zuvo::feature::parts
