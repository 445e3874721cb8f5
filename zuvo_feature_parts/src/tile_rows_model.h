#pragma once

#include "zuvo_feature_parts/src/parts_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::parts {

// The grid's tiles, one role for each PartTileRow property: a next page is appended, a flag
// flip shows its tile anew and another list is shown afresh, so no change matches the rows
// of a long list one by one (as ui::GadgetListModel::set does).
class PartTileList final : public ui::GadgetListModelBase {
public:
    explicit PartTileList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QList<PartTileRow>& rows() const { return rows_; }
    void reset(QList<PartTileRow> rows);
    void append(QList<PartTileRow> more);
    // The row at `i` shown anew when it differs.
    void replace(int i, PartTileRow row);

private:
    void notifyCount(int before);

    QList<PartTileRow> rows_;
};

// A list model shown as rows of `columns` cells: one row for each `columns` rows of the
// source, added and taken at the end as the source grows and shrinks. A list view of these
// rows reuses its row items as they scroll, which a grid view of the cells does not on this
// Qt; each row shows its cells through a TileCellsModel.
class TileRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    // The source row of the row's first cell.
    enum Role { FirstRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);
    int columns() const { return columns_; }
    void setColumns(int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void columnsChanged();

private:
    int rowsFor(int cells) const;
    // Rows added or taken at the end to match the source's length.
    void follow();
    void rebuild();

    QPointer<QAbstractItemModel> source_;
    int columns_ = 1;
    int rows_ = 0;
};

// The source's rows `first` to `first + size - 1` (those it has), with the source's roles: one
// row of the grid. Moving the window tells the view every row changed in place, so the cells
// it made stay and take the new values.
class TileCellsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);
    int first() const { return first_; }
    void setFirst(int first);
    int size() const { return size_; }
    void setSize(int size);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void firstChanged();
    void sizeChanged();

private:
    int shownFor() const;
    // Rows added or taken at the end to match the window, then the rows kept changed from
    // `from` on.
    void follow(int from);
    // Whether a change from source row `row` on reaches the window.
    bool reaches(int row) const { return row < first_ + size_; }

    QPointer<QAbstractItemModel> source_;
    int first_ = 0;
    int size_ = 1;
    int shown_ = 0;
    QHash<int, QByteArray> roles_;
};

} // namespace zuvo::feature::parts
