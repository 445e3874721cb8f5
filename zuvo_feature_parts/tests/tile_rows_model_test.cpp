#include "zuvo_feature_parts/src/tile_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

using zuvo::feature::parts::TileRowsModel;

namespace {

// The display texts of each row's cells, "|" between rows.
QString shown(const TileRowsModel& rows) {
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (const QVariant& cell : rows.data(rows.index(r), TileRowsModel::CellsRole).toList()) {
            cells.append(cell.toMap().value(QStringLiteral("display")).toString());
        }
        out.append(cells.join(u' '));
    }
    return out.join(u'|');
}

QStringList letters(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) {
        out.append(QString(QChar(u'a' + i)));
    }
    return out;
}

// Five letters in rows of two, checked by the model tester throughout.
struct Rows {
    QStringListModel list{letters(5)};
    TileRowsModel rows;
    QAbstractItemModelTester tester{&rows, QAbstractItemModelTester::FailureReportingMode::Fatal};
    Rows() {
        rows.setColumns(2);
        rows.setSource(&list);
    }
};

TEST(TileRowsModel, RowsFollowTheListAtTheirColumnCount) {
    Rows f;
    TileRowsModel& rows = f.rows;
    EXPECT_EQ(shown(rows), QStringLiteral("a b|c d|e"));

    rows.setColumns(3);
    EXPECT_EQ(shown(rows), QStringLiteral("a b c|d e"));
    rows.setColumns(0);
    EXPECT_EQ(rows.columns(), 1) << "at least one cell a row";
}

// A next page fills the last row in place and adds rows; nothing before it is told again.
// A change or a removal reaches the rows from the one it touches on.
TEST(TileRowsModel, ChangesReachOnlyTheRowsTheyTouch) {
    Rows f;
    TileRowsModel& rows = f.rows;
    QStringListModel& list = f.list;
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

    list.insertRows(5, 3);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    ASSERT_GE(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2) << "the filled row, not those before it";

    for (int i = 5; i < 8; ++i) {
        list.setData(list.index(i), letters(8)[i]);
    }
    changed.clear();
    list.setData(list.index(3), QStringLiteral("D"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);

    changed.clear();
    list.removeRows(0, 3);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(shown(rows), QStringLiteral("D e|f g|h"));
    EXPECT_EQ(reset.size(), 0);

    list.setStringList({});
    EXPECT_EQ(rows.rowCount(), 0);
}

} // namespace
