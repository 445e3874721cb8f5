#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::parts {

// A list model shown as rows of `columns` cells: row r holds the source's rows r * columns
// onwards, each cell a map of the source's role names to its values. A list view of these rows
// reuses its row items as they scroll, which a grid view of the cells does not on this Qt.
class TileRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    enum Role { CellsRole = Qt::UserRole + 1 };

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
    // The rows from the one holding source row `from` on show the source anew; rows are
    // added or taken at the end to match its length.
    void follow(int from);
    void rebuild();

    QPointer<QAbstractItemModel> source_;
    int columns_ = 1;
    int rows_ = 0;
};

} // namespace zuvo::feature::parts
