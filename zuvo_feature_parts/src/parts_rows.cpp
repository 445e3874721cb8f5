/*
 * Flattens a part summary and the page's two id sets into one tile row for the grid. The sets
 * supply what the summary lacks: whether the part is being added and whether its restock was
 * requested. The row is a snapshot, so a flag change needs a new row.
 */
#include "zuvo_feature_parts/src/parts_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_parts/src/part_detail_rows.h"
#include "zuvo_feature_parts/src/parts_copy.h"

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartStockState;
using domain::PartSummary;

namespace {

QString tileAction(const PartSummary& p, const QSet<qint64>& requested) {
    // Being purchasable outranks the stock state. Unknown stock gives no action, even for a part
    // already requested.
    if (p.isPurchasable) {
        return QStringLiteral("add");
    }
    if (p.stock == PartStockState::unknown) {
        return QString();
    }
    return requested.contains(p.id) ? QStringLiteral("requested") : QStringLiteral("restock");
}

} // namespace

PartTileRow partTileRow(const PartSummary& p, const QSet<qint64>& adding,
                        const QSet<qint64>& requested) {
    PartTileRow row;
    row.partId = p.id;
    row.sku = p.sku;
    row.name = p.name;
    row.category = p.category.name;
    row.brand = p.brand.name;
    row.image = p.image.value_or(QString());
    row.price = double(p.price);
    row.priceText = Fa::number(p.price);
    // -1 means no former price to show: a price of 80 against 100 gives 100, but -1 if the part
    // can't be bought.
    row.fullPrice = p.compareAtPrice && p.isPurchasable && p.price < *p.compareAtPrice
                        ? double(*p.compareAtPrice)
                        : -1.0;
    row.purchasable = p.isPurchasable;
    row.rating = p.ratingCount > 0 ? Fa::decimal(p.ratingAvg) : QString();
    row.stockLabel = partStockLabel(p.stock);
    row.stockColor = QColor(partStockColor(p.stock));
    row.action = tileAction(p, requested);
    row.adding = adding.contains(p.id);
    row.tileLabel = PartsCopy::tileLabel(p);
    return row;
}

} // namespace zuvo::feature::parts
