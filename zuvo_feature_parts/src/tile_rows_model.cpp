#include "zuvo_feature_parts/src/tile_rows_model.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace zuvo::feature::parts {

void TileRowsModel::setSource(QAbstractItemModel* source) {
    if (source == source_) {
        return;
    }
    if (source_) {
        source_->disconnect(this);
    }
    source_ = source;
    if (source_) {
        const auto all = [this] { follow(0); };
        connect(source_, &QAbstractItemModel::modelReset, this, all);
        connect(source_, &QAbstractItemModel::layoutChanged, this, all);
        connect(source_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int) { follow(first); });
        connect(source_, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int) { follow(first); });
        connect(source_, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                    follow(std::min(first, to));
                });
        connect(source_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& top, const QModelIndex& bottom) {
                    const int first = top.row() / columns_;
                    const int last = std::min(bottom.row() / columns_, rows_ - 1);
                    if (first <= last) {
                        emit dataChanged(index(first), index(last));
                    }
                });
        connect(source_, &QObject::destroyed, this, [this] { rebuild(); });
    }
    rebuild();
    emit sourceChanged();
}

void TileRowsModel::setColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    rebuild();
    emit columnsChanged();
}

int TileRowsModel::rowsFor(int cells) const {
    return (cells + columns_ - 1) / columns_;
}

void TileRowsModel::rebuild() {
    beginResetModel();
    rows_ = source_ ? rowsFor(source_->rowCount()) : 0;
    endResetModel();
}

void TileRowsModel::follow(int from) {
    const int rows = source_ ? rowsFor(source_->rowCount()) : 0;
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    const int first = from / columns_;
    if (first < rows_) {
        emit dataChanged(index(first), index(rows_ - 1));
    }
}

int TileRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TileRowsModel::data(const QModelIndex& index, int role) const {
    if (role != CellsRole || !source_ ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QHash<int, QByteArray> names = source_->roleNames();
    const int end = std::min(source_->rowCount(), (index.row() + 1) * columns_);
    QVariantList cells;
    for (int r = index.row() * columns_; r < end; ++r) {
        const QModelIndex at = source_->index(r, 0);
        QVariantMap cell;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            cell.insert(QString::fromUtf8(it.value()), source_->data(at, it.key()));
        }
        cells.append(cell);
    }
    return cells;
}

QHash<int, QByteArray> TileRowsModel::roleNames() const {
    return {{CellsRole, QByteArrayLiteral("cells")}};
}

} // namespace zuvo::feature::parts
