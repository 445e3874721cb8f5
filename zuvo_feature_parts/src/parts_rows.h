#pragma once

#include "zuvo_domain/src/parts/parts.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::parts {

// A row of the filter column: a category, a sub-category or a brand.
class PartFacetOption {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool selected MEMBER selected)
    // The row's accessible label.
    Q_PROPERTY(QString semantic MEMBER semantic)
    // A category with sub-categories (they show while it is selected).
    Q_PROPERTY(bool hasChildren MEMBER hasChildren)
public:
    QString key;
    QString title;
    int count = 0;
    bool selected = false;
    QString semantic;
    bool hasChildren = false;
};

// An active filter's removable chip.
class PartFilterChip {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString semantic MEMBER semantic)
public:
    QString label;
    QString semantic;
};

// A sort pill, or a line of the technical details: a key and its text.
class PartKeyedText {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString key;
    QString value;
};

// A course the part page links to.
class PartCourseLink {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    // "required", "kit" or "".
    Q_PROPERTY(QString badge MEMBER badge)
public:
    QString slug;
    QString title;
    QString badge;
};

// The grid's tiles, keyed by part id: a flag flip changes its row, a next page inserts rows,
// only another first page resets.
class PartTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the parts page")

public:
    enum Role {
        PartIdRole = Qt::UserRole + 1,
        SkuRole,
        NameRole,
        CategoryRole,
        BrandRole,
        ImageRole,
        PriceRole,
        FullPriceRole, // -1 unless the tile shows a sale
        PurchasableRole,
        RatingRole, // empty without ratings
        StockLabelRole,
        StockColorRole,
        ActionRole, // "add", "restock", "requested" or ""
        AddingRole,
        TileLabelRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(const QList<domain::PartSummary>& parts, const QSet<qint64>& adding,
              const QSet<qint64>& requested);
    const domain::PartSummary* part(qint64 id) const;

private:
    QList<domain::PartSummary> parts_;
    QSet<qint64> adding_;
    QSet<qint64> requested_;
};

} // namespace zuvo::feature::parts
