#pragma once

#include "zuvo_domain/src/parts/parts.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

namespace zuvo::feature::parts {

// A row of the filter column: a category, a sub-category or a brand.
class PartFacetOption {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(int, count) = 0;
    ZUVO_ROW_FIELD(bool, selected) = false;
    // The row's accessible label.
    ZUVO_ROW_FIELD(QString, semantic);
    // A category with sub-categories (they show while it is selected).
    ZUVO_ROW_FIELD(bool, hasChildren) = false;

public:
    QString rowKey() const { return key; }
};

// An active filter's removable chip.
class PartFilterChip {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QString, semantic);

public:
    QString rowKey() const { return label; }
};

// A sort pill, or a line of the technical details: a key and its text.
class PartKeyedText {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key);
    ZUVO_ROW_FIELD(QString, value);

public:
    QString rowKey() const { return key; }
};

// A course the part page links to.
class PartCourseLink {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug);
    ZUVO_ROW_FIELD(QString, title);
    // "required", "kit" or "".
    ZUVO_ROW_FIELD(QString, badge);

public:
    QString rowKey() const { return slug; }
};

// One tile of the grid, as it shows.
class PartTileRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, partId) = 0;
    ZUVO_ROW_FIELD(QString, sku);
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, category);
    ZUVO_ROW_FIELD(QString, brand);
    ZUVO_ROW_FIELD(QString, image);
    ZUVO_ROW_FIELD(double, price) = 0;
    // The price in Persian digits.
    ZUVO_ROW_FIELD(QString, priceText);
    // -1 unless the tile shows a sale.
    ZUVO_ROW_FIELD(double, fullPrice) = -1;
    ZUVO_ROW_FIELD(bool, purchasable) = false;
    // Empty without ratings.
    ZUVO_ROW_FIELD(QString, rating);
    ZUVO_ROW_FIELD(QString, stockLabel);
    ZUVO_ROW_FIELD(QColor, stockColor);
    // "add", "restock", "requested" or "".
    ZUVO_ROW_FIELD(QString, action);
    ZUVO_ROW_FIELD(bool, adding) = false;
    // The tile's accessible label.
    ZUVO_ROW_FIELD(QString, tileLabel);

public:
    bool operator==(const PartTileRow&) const = default;
};

// The tile of a part, with the cart adds in flight and the restock requests made.
PartTileRow partTileRow(const domain::PartSummary& part, const QSet<qint64>& adding,
                        const QSet<qint64>& requested);

} // namespace zuvo::feature::parts
