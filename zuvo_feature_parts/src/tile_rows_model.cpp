/*
 * Stores a flat list of tiles and cuts a flat list model into grid rows. TileRowsModel gives for
 * each grid row the source index of its first cell, and TileCellsModel shows the window of source
 * rows that starts at such an index. Both follow a source they do not own through its signals, and
 * keep their own row count, changed between the begin and end calls so it agrees with what views
 * were told. Rows come and go at the end; shifts further up show as changed values.
 */
#include "zuvo_feature_parts/src/tile_rows_model.h"

#include <algorithm>

namespace zuvo::feature::parts {

PartTileList::PartTileList(QObject* parent)
    : ui::GadgetListModelBase(PartTileRow::staticMetaObject, parent) {}

int PartTileList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant PartTileList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QMetaProperty p = property(role);
    // Reads the property straight from the stored row. A role without a property gives an empty
    // value.
    return p.isValid() ? p.readOnGadget(&rows_[index.row()]) : QVariant();
}

void PartTileList::reset(QList<PartTileRow> rows) {
    const int before = int(rows_.size());
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    notifyCount(before);
}

void PartTileList::append(QList<PartTileRow> more) {
    // An empty insert has no valid row range to announce. Otherwise, 10 tiles after 20 are
    // announced as rows 20 to 29.
    if (more.isEmpty()) {
        return;
    }
    const int before = int(rows_.size());
    beginInsertRows({}, before, before + int(more.size()) - 1);
    rows_.append(std::move(more));
    endInsertRows();
    notifyCount(before);
}

// An index out of range or an equal row is ignored without a signal. A real change names no roles,
// which tells views to read them all again.
void PartTileList::replace(int i, PartTileRow row) {
    if (i < 0 || i >= int(rows_.size()) || rows_[i] == row) {
        return;
    }
    rows_[i] = std::move(row);
    emit dataChanged(index(i), index(i));
}

void PartTileList::notifyCount(int before) {
    if (before != int(rows_.size())) {
        emit countChanged();
    }
}

void TileRowsModel::setSource(QAbstractItemModel* source) {
    if (source == source_) {
        return;
    }
    if (source_) {
        // Cuts the old source off first, or its later changes would still drive this model.
        source_->disconnect(this);
    }
    source_ = source;
    if (source_) {
        const auto follows = [this] { follow(); };
        connect(source_, &QAbstractItemModel::modelReset, this, follows);
        connect(source_, &QAbstractItemModel::rowsInserted, this, follows);
        connect(source_, &QAbstractItemModel::rowsRemoved, this, follows);
        // QPointer is already null when destroyed is emitted, so rebuild() finds no source and
        // drops to zero rows.
        connect(source_, &QObject::destroyed, this, [this] { rebuild(); });
    }
    rebuild();
    emit sourceChanged();
}

void TileRowsModel::setColumns(int columns) {
    // At least 1, because rowsFor() divides by it.
    columns = std::max(1, columns);
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    // A reset, not follow(): with other columns the existing rows start elsewhere. Row 2 starts at
    // cell 6 with 3 columns and at 8 with 4.
    rebuild();
    emit columnsChanged();
}

int TileRowsModel::rowsFor(int cells) const {
    // Rounds up so that a part-filled last row counts: 10 cells in 4 columns give 13 / 4 = 3 rows,
    // and 0 cells give 0.
    return (cells + columns_ - 1) / columns_;
}

void TileRowsModel::rebuild() {
    beginResetModel();
    rows_ = source_ ? rowsFor(source_->rowCount()) : 0;
    endResetModel();
}

// A row's value depends on its position and the columns alone, so the length is all that can
// change. In 4 columns, going from 8 to 10 cells adds row 2; going from 9 to 10 signals nothing.
void TileRowsModel::follow() {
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
}

int TileRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TileRowsModel::data(const QModelIndex& index, int role) const {
    if (role != FirstRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    return index.row() * columns_;
}

QHash<int, QByteArray> TileRowsModel::roleNames() const {
    return {{FirstRole, QByteArrayLiteral("first")}};
}

void TileCellsModel::setSource(QAbstractItemModel* source) {
    if (source == source_) {
        return;
    }
    if (source_) {
        source_->disconnect(this);
    }
    // A new source may bring other roles, and views take up role names on a reset.
    beginResetModel();
    source_ = source;
    roles_ = source_ ? source_->roleNames() : QHash<int, QByteArray>{};
    shown_ = shownFor();
    endResetModel();
    if (source_) {
        const auto all = [this] { follow(0); };
        connect(source_, &QAbstractItemModel::modelReset, this, all);
        connect(source_, &QAbstractItemModel::layoutChanged, this, all);
        // Rows in or out from `from` on.
        const auto moved = [this](const QModelIndex&, int from, int) {
            // For a window at 8 of size 4, a change at source row 10 refreshes from cell 2, one at
            // row 3 from cell 0, and one at row 12 is beyond the window.
            if (reaches(from)) {
                follow(std::max(0, from - first_));
            }
        };
        connect(source_, &QAbstractItemModel::rowsInserted, this, moved);
        connect(source_, &QAbstractItemModel::rowsRemoved, this, moved);
        connect(source_, &QAbstractItemModel::rowsMoved, this,
                [moved](const QModelIndex& parent, int from, int last, const QModelIndex&, int to) {
                    // A move shifts rows from the lower of its two ends on: moving row 5 to 2
                    // changes row 2 first.
                    moved(parent, std::min(from, to), last);
                });
        connect(source_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles) {
                    // Cuts the changed range to the window and makes it relative. Source rows 6 to
                    // 9 against a window of 8 to 11 give cells 0 to 1; with no overlap `from`
                    // exceeds `to`.
                    const int from = std::max(top.row(), first_) - first_;
                    const int to = std::min(bottom.row(), first_ + shown_ - 1) - first_;
                    if (from <= to) {
                        emit dataChanged(index(from), index(to), roles);
                    }
                });
        connect(source_, &QObject::destroyed, this, [this] {
            beginResetModel();
            roles_.clear();
            shown_ = 0;
            endResetModel();
        });
    }
    emit sourceChanged();
}

void TileCellsModel::setFirst(int first) {
    first = std::max(0, first);
    if (first == first_) {
        return;
    }
    first_ = first;
    // Every cell now stands for another source row, so the refresh starts at 0.
    follow(0);
    emit firstChanged();
}

void TileCellsModel::setSize(int size) {
    size = std::max(1, size);
    if (size == size_) {
        return;
    }
    size_ = size;
    follow(0);
    emit sizeChanged();
}

int TileCellsModel::shownFor() const {
    // With 10 source rows and a size of 4, a window at 8 shows 2 cells; at 12 the difference is -2
    // and is clamped to 0.
    return source_ ? std::clamp(source_->rowCount() - first_, 0, size_) : 0;
}

void TileCellsModel::follow(int from) {
    const int shown = shownFor();
    // Taken before shown_ changes. Inserted cells are read fresh by the view, so just the kept
    // ones need dataChanged. Going from 4 cells to 2 with `from` 0 removes rows 2 to 3, then
    // refreshes 0 to 1.
    const int kept = std::min(shown, shown_);
    if (shown > shown_) {
        beginInsertRows({}, shown_, shown - 1);
        shown_ = shown;
        endInsertRows();
    } else if (shown < shown_) {
        beginRemoveRows({}, shown, shown_ - 1);
        shown_ = shown;
        endRemoveRows();
    }
    if (from < kept) {
        emit dataChanged(index(from), index(kept - 1));
    }
}

int TileCellsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant TileCellsModel::data(const QModelIndex& index, int role) const {
    if (!source_ ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    // Cell 1 of a window at 8 reads source row 9. Nothing is cached, so values are current at each
    // read.
    return source_->data(source_->index(first_ + index.row(), 0), role);
}

QHash<int, QByteArray> TileCellsModel::roleNames() const {
    return roles_;
}

} // namespace zuvo::feature::parts
