/*
 * Turns a parts query and its facets into labels, filter chips and a price range, and turns edits
 * of those back into queries. Nothing here keeps state: query, facets and groups come in as
 * arguments and new values go out. The result of groupsOf feeds the scope, title and chip lookups,
 * so callers build it first. Each chip carries the complete query that remains once it is removed.
 * Prices pass through fromQuery for display, through fromFields when typed, and through commit to
 * become query bounds.
 */
#include "zuvo_feature_parts/src/parts_filters.h"

#include "zuvo_core/src/fa.h"

#include <algorithm>
#include <cmath>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartCategory;
using domain::PartFacets;
using domain::PartQuery;
using domain::PartSort;

QString PartsDesktopCopy::inScope(const QString& scope) {
    return QStringLiteral("کالا در ") + scope;
}

QString PartsDesktopCopy::removeFilter(const QString& label) {
    return QStringLiteral("حذف فیلتر ") + label;
}

QString PartsDesktopCopy::treeSummary(int groups, int parts) {
    return Fa::counted(groups, QStringLiteral("گروه")) + QStringLiteral(" · ") +
           Fa::counted(parts, QStringLiteral("کالا"));
}

QString PartsDesktopCopy::sortLabel(PartSort sort) {
    switch (sort) {
    case PartSort::popular:
        return QStringLiteral("محبوب‌ترین");
    case PartSort::newest:
        return QStringLiteral("جدیدترین");
    case PartSort::cheap:
        return QStringLiteral("ارزان‌ترین");
    case PartSort::expensive:
        return QStringLiteral("گران‌ترین");
    case PartSort::rating:
        return QStringLiteral("بیشترین امتیاز");
    }
    return {};
}

QList<PartCategory> PartsFilters::groupsOf(const QList<PartCategory>& categories,
                                           const PartFacets& facets) {
    if (!categories.isEmpty()) {
        return categories;
    }
    QList<PartCategory> out;
    for (const auto& g : facets.groups) {
        // Groups made from facets have no children, so a chosen sub-category finds no title among
        // them: scopeOf falls back to the category and titleOf to the raw key.
        out.append(PartCategory{g.key, g.label, g.count, {}});
    }
    return out;
}

QString PartsFilters::scopeOf(const PartQuery& query, const QList<PartCategory>& groups) {
    // The sub-category is looked up under every group, not just the chosen one. A key that is not
    // found falls through to the category's title.
    if (query.sub) {
        for (const auto& g : groups) {
            for (const auto& child : g.children) {
                if (child.key == *query.sub) {
                    return child.title;
                }
            }
        }
    }
    for (const auto& g : groups) {
        if (query.category && g.key == *query.category) {
            return g.title;
        }
    }
    return QStringLiteral("همهٔ دسته‌ها");
}

QString PartsFilters::titleOf(const QString& key, const QList<PartCategory>& groups) {
    for (const auto& g : groups) {
        if (g.key == key) {
            return g.title;
        }
        for (const auto& child : g.children) {
            if (child.key == key) {
                return child.title;
            }
        }
    }
    return key;
}

// With facets listing B, A, C and a query holding C, Z, B, X, the result is B, C, X, Z. Selected
// brands missing from the facets stay in the result, so their chips can still be removed.
QStringList PartsFilters::brandsInOrder(const PartQuery& query, const PartFacets& facets) {
    QStringList listed;
    QStringList others;
    for (const auto& b : facets.brands) {
        if (query.brands.contains(b.key)) {
            listed.append(b.key);
        }
    }
    for (const QString& key : query.brands) {
        if (!listed.contains(key)) {
            others.append(key);
        }
    }
    // The query's brands come in no dependable order. Sorting keeps the chip positions repeatable,
    // which removal by index relies on.
    std::sort(others.begin(), others.end());
    return listed + others;
}

QString PartsFilters::brandName(const QString& key, const PartFacets& facets) {
    for (const auto& b : facets.brands) {
        if (b.key == key) {
            return b.label;
        }
    }
    return key;
}

QList<PartsFilters::Chip> PartsFilters::chipsOf(const PartQuery& query, const PartFacets& facets,
                                                const QList<PartCategory>& groups) {
    QList<Chip> out;
    if (query.activeFilterCount() == 0) {
        return out;
    }
    if (query.category) {
        PartQuery::Changes c;
        c.clearCategory = true;
        out.append({titleOf(*query.category, groups), query.copyWith(c)});
    }
    if (query.sub) {
        // Drops the sub-category alone; the category stays in the remaining query.
        PartQuery without = query.copyWith({});
        without.sub.reset();
        out.append({titleOf(*query.sub, groups), without});
    }
    for (const QString& key : brandsInOrder(query, facets)) {
        PartQuery::Changes c;
        auto brands = query.brands;
        brands.remove(key);
        c.brands = brands;
        out.append({QStringLiteral("برند: ") + brandName(key, facets), query.copyWith(c)});
    }
    if (query.inStockOnly) {
        PartQuery::Changes c;
        c.inStockOnly = false;
        out.append({QStringLiteral("فقط موجود"), query.copyWith(c)});
    }
    return out;
}

namespace {

// std::clamp needs its low bound not to exceed its high one. With priceMin 500 and priceMax 0 the
// upper bound becomes 500, so each value clamps to 500 instead of breaking that precondition.
double clampTo(double v, const PartFacets& f) {
    return std::clamp(v, double(f.priceMin), double(std::max(f.priceMin, f.priceMax)));
}

} // namespace

PriceRange PriceRange::fromQuery(const PartQuery& query, const PartFacets& facets) {
    return {clampTo(double(query.minPrice.value_or(facets.priceMin)), facets),
            clampTo(double(query.maxPrice.value_or(facets.priceMax)), facets)};
}

// Dropping the other characters also removes separators and a minus sign: "-12,500" gives 12500. A
// number too large for qint64 fails in toLongLong and gives none, just as an empty field does.
std::optional<qint64> PriceRange::parse(const QString& text) {
    QString digits;
    for (QChar c : core::PersianDigits::faToAscii(text)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
        }
    }
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

PartQuery PriceRange::commit(const PartQuery& query, const PartFacets& facets, PriceRange range) {
    const auto start = qint64(std::llround(range.start));
    const auto end = qint64(std::llround(range.end));
    PartQuery::Changes c;
    // For a span of 1000 to 9000, a range of 1000.4 to 8999.6 rounds to the full span and clears
    // the bounds. If either end differs, both are stored.
    if (start == facets.priceMin && end == facets.priceMax) {
        c.clearPrice = true;
    } else {
        c.minPrice = start;
        c.maxPrice = end;
    }
    return query.copyWith(c);
}

PriceRange PriceRange::fromFields(const QString& lower, const QString& upper, PriceRange current,
                                  const PartFacets& facets) {
    // Ordering comes before clamping. In a span of 1000 to 9000 with a current end of 5000, typing
    // 20000 as the lower bound and leaving the upper empty gives 5000 and 20000, then 5000 to
    // 9000.
    const double a = double(parse(lower).value_or(std::llround(current.start)));
    const double b = double(parse(upper).value_or(std::llround(current.end)));
    return {clampTo(std::min(a, b), facets), clampTo(std::max(a, b), facets)};
}

} // namespace zuvo::feature::parts
