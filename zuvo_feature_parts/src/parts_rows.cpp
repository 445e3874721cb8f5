#include "zuvo_feature_parts/src/parts_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_parts/src/part_detail_rows.h"
#include "zuvo_feature_parts/src/parts_providers.h"

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartStockState;
using domain::PartSummary;

int PartTilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(parts_.size());
}

QHash<int, QByteArray> PartTilesModel::roleNames() const {
    return {{PartIdRole, "partId"},
            {SkuRole, "sku"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {BrandRole, "brand"},
            {ImageRole, "image"},
            {PriceRole, "price"},
            {FullPriceRole, "fullPrice"},
            {PurchasableRole, "purchasable"},
            {RatingRole, "rating"},
            {StockLabelRole, "stockLabel"},
            {StockColorRole, "stockColor"},
            {ActionRole, "action"},
            {AddingRole, "adding"},
            {TileLabelRole, "tileLabel"}};
}

QVariant PartTilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= parts_.size()) {
        return {};
    }
    const PartSummary& p = parts_[index.row()];
    switch (role) {
    case PartIdRole:
        return p.id;
    case SkuRole:
        return p.sku;
    case NameRole:
        return p.name;
    case CategoryRole:
        return p.category.name;
    case BrandRole:
        return p.brand.name;
    case ImageRole:
        return p.image.value_or(QString());
    case PriceRole:
        return double(p.price);
    case FullPriceRole:
        return p.compareAtPrice && p.isPurchasable && p.price < *p.compareAtPrice
                   ? double(*p.compareAtPrice)
                   : -1.0;
    case PurchasableRole:
        return p.isPurchasable;
    case RatingRole:
        return p.ratingCount > 0 ? Fa::decimal(p.ratingAvg) : QString();
    case StockLabelRole:
        return partStockLabel(p.stock);
    case StockColorRole:
        return partStockColor(p.stock);
    case ActionRole:
        if (p.isPurchasable) {
            return QStringLiteral("add");
        }
        if (p.stock == PartStockState::unknown) {
            return QString();
        }
        return requested_.contains(p.id) ? QStringLiteral("requested") : QStringLiteral("restock");
    case AddingRole:
        return adding_.contains(p.id);
    case TileLabelRole:
        return PartsCopy::tileLabel(p);
    default:
        return {};
    }
}

void PartTilesModel::show(const QList<PartSummary>& parts, const QSet<qint64>& adding,
                          const QSet<qint64>& requested) {
    const auto flipped = [&](qint64 id) {
        return adding_.contains(id) != adding.contains(id) ||
               requested_.contains(id) != requested.contains(id);
    };
    const bool sameHead = parts.size() >= parts_.size() &&
                          std::equal(parts_.begin(), parts_.end(), parts.begin(),
                                     [](const auto& a, const auto& b) { return a.id == b.id; });
    // A next page keeps the loaded parts as its head; anything else is another list.
    if (!sameHead) {
        beginResetModel();
        parts_ = parts;
        adding_ = adding;
        requested_ = requested;
        endResetModel();
        return;
    }
    QList<int> changed;
    for (int row = 0; row < parts_.size(); ++row) {
        if (flipped(parts_[row].id)) {
            changed.append(row);
        }
    }
    adding_ = adding;
    requested_ = requested;
    const int before = int(parts_.size());
    if (parts.size() > before) {
        beginInsertRows({}, before, int(parts.size()) - 1);
        parts_ = parts;
        endInsertRows();
    } else {
        parts_ = parts;
    }
    for (int row : changed) {
        emit dataChanged(index(row), index(row), {ActionRole, AddingRole});
    }
}

const PartSummary* PartTilesModel::part(qint64 id) const {
    for (const auto& p : parts_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace zuvo::feature::parts
