#pragma once

#include "zuvo_domain/src/parts/parts.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::parts {

// The texts of the parts toolbar, its chips and the category card.
class PartsDesktopCopy {
public:
    // "کالا در " + scope.
    static QString inScope(const QString& scope);
    // Accessible label of a filter chip.
    static QString removeFilter(const QString& label);
    // «۴ گروه · ۱٬۲۳۴ کالا».
    static QString treeSummary(int groups, int parts);
    // The label of a sort order.
    static QString sortLabel(domain::PartSort sort);
};

// What the toolbar, the chips and the facet column derive from the query.
class PartsFilters {
public:
    // The category tree, or one group per facet group while the tree is missing.
    static QList<domain::PartCategory> groupsOf(const QList<domain::PartCategory>& categories,
                                                const domain::PartFacets& facets);
    // The chosen sub-category's title, else the category's, else «همهٔ دسته‌ها».
    static QString scopeOf(const domain::PartQuery& query,
                           const QList<domain::PartCategory>& groups);
    // A group's or a child's title by key, else the key.
    static QString titleOf(const QString& key, const QList<domain::PartCategory>& groups);
    // The selected brands the facets list (in their order), then the others sorted.
    static QStringList brandsInOrder(const domain::PartQuery& query,
                                     const domain::PartFacets& facets);
    static QString brandName(const QString& key, const domain::PartFacets& facets);

    struct Chip {
        QString label;
        domain::PartQuery without; // the query once the chip is removed
    };
    static QList<Chip> chipsOf(const domain::PartQuery& query, const domain::PartFacets& facets,
                               const QList<domain::PartCategory>& groups);
};

// The price card's range between the facets' lowest and highest price.
class PriceRange {
    Q_GADGET
    QML_VALUE_TYPE(partPriceRange)
    ZUVO_ROW_FIELD(double, start) = 0;
    ZUVO_ROW_FIELD(double, end) = 0;

public:
    // The query's bounds, else the span's ends, clamped into the span.
    static PriceRange fromQuery(const domain::PartQuery& query, const domain::PartFacets& facets);
    // Persian or ASCII digits with anything else dropped; none when no digit is left.
    static std::optional<qint64> parse(const QString& text);
    // The query with the rounded range, or without bounds when it covers the whole span.
    static domain::PartQuery commit(const domain::PartQuery& query,
                                    const domain::PartFacets& facets, PriceRange range);
    // The typed bounds (a field that gives none keeps the current bound), ordered and clamped.
    static PriceRange fromFields(const QString& lower, const QString& upper, PriceRange current,
                                 const domain::PartFacets& facets);
};

} // namespace zuvo::feature::parts
