#include "zuvo_feature_parts/src/tile_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <deque>

using zuvo::feature::parts::TileCellsModel;
using zuvo::feature::parts::TileRowsModel;

namespace {

QStringList letters(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) {
        out.append(QString(QChar(u'a' + i)));
    }
    return out;
}

// The display texts of a row's cells.
QString shown(const TileCellsModel& cells) {
    QStringList out;
    for (int r = 0; r < cells.rowCount(); ++r) {
        out.append(cells.data(cells.index(r), Qt::DisplayRole).toString());
    }
    return out.join(u' ');
}

QList<int> rowsOf(const QSignalSpy& spy) {
    QList<int> out;
    for (const auto& signal : spy) {
        out.append(signal[0].toModelIndex().row());
    }
    return out;
}

// Five letters in rows of two, a row's cells shown as a view's row would, every model checked
// by the model tester throughout.
struct Grid {
    QStringListModel list{letters(5)};
    TileRowsModel rows;
    std::deque<TileCellsModel> cells;
    std::deque<QAbstractItemModelTester> testers;
    Grid() {
        rows.setColumns(2);
        rows.setSource(&list);
        check(&rows);
    }
    void check(QAbstractItemModel* model) {
        testers.emplace_back(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The cells of the row starting at source row `first`.
    TileCellsModel& row(int first) {
        TileCellsModel& c = cells.emplace_back();
        c.setSize(2);
        c.setSource(&list);
        c.setFirst(first);
        check(&c);
        return c;
    }
    // Every row as its cells show it, "|" between rows.
    QString all() {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r) {
            TileCellsModel c;
            c.setSize(rows.columns());
            c.setSource(&list);
            c.setFirst(rows.data(rows.index(r), TileRowsModel::FirstRole).toInt());
            out.append(shown(c));
        }
        return out.join(u'|');
    }
};

TEST(TileRowsModel, RowsFollowTheListAtTheirColumnCount) {
    Grid g;
    EXPECT_EQ(g.all(), QStringLiteral("a b|c d|e"));
    QSignalSpy inserted(&g.rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&g.rows, &QAbstractItemModel::rowsRemoved);

    g.list.insertRows(5, 3);
    ASSERT_EQ(inserted.size(), 1) << "the last row fills in place; one row comes";
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    g.list.removeRows(0, 6);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(g.rows.rowCount(), 1);

    g.list.setStringList(letters(5));
    g.rows.setColumns(3);
    EXPECT_EQ(g.all(), QStringLiteral("a b c|d e"));
    g.rows.setColumns(0);
    EXPECT_EQ(g.rows.columns(), 1) << "at least one cell a row";
    g.list.setStringList({});
    EXPECT_EQ(g.rows.rowCount(), 0);
}

// A row's cells stay made: moving the row to other source rows, a next page filling the short
// last row, a change or a removal before it tell its cells in place; a change elsewhere does
// not reach it.
TEST(TileCellsModel, ARowsCellsChangeInPlace) {
    Grid g;
    TileCellsModel& top = g.row(0);
    TileCellsModel& last = g.row(4);
    EXPECT_EQ(shown(top), QStringLiteral("a b"));
    EXPECT_EQ(shown(last), QStringLiteral("e"));
    QSignalSpy topChanged(&top, &QAbstractItemModel::dataChanged);
    QSignalSpy lastChanged(&last, &QAbstractItemModel::dataChanged);
    QSignalSpy lastInserted(&last, &QAbstractItemModel::rowsInserted);
    QSignalSpy lastRemoved(&last, &QAbstractItemModel::rowsRemoved);
    QSignalSpy topReset(&top, &QAbstractItemModel::modelReset);
    QSignalSpy lastReset(&last, &QAbstractItemModel::modelReset);

    g.list.insertRows(5, 3);
    ASSERT_EQ(lastInserted.size(), 1);
    EXPECT_EQ(lastInserted[0][1].toInt(), 1);
    EXPECT_TRUE(topChanged.isEmpty()) << "rows before the next page hear nothing";
    for (int i = 5; i < 8; ++i) {
        g.list.setData(g.list.index(i), letters(8)[i]);
    }
    EXPECT_EQ(shown(last), QStringLiteral("e f"));
    EXPECT_EQ(rowsOf(lastChanged), QList<int>{1}) << "only the filled cell";
    EXPECT_TRUE(topChanged.isEmpty());

    // Reused for the row of g and h.
    lastChanged.clear();
    last.setFirst(6);
    EXPECT_EQ(shown(last), QStringLiteral("g h"));
    ASSERT_EQ(lastChanged.size(), 1);
    EXPECT_EQ(lastChanged[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(lastChanged[0][1].toModelIndex().row(), 1);

    g.list.setData(g.list.index(1), QStringLiteral("B"));
    EXPECT_EQ(rowsOf(topChanged), QList<int>{1});
    EXPECT_EQ(lastChanged.size(), 1);

    // Two rows removed before the last row: its cells show the rows now there.
    g.list.removeRows(0, 2);
    EXPECT_EQ(shown(top), QStringLiteral("c d"));
    EXPECT_EQ(shown(last), QStringLiteral(""));
    EXPECT_EQ(lastRemoved.size(), 1) << "the window runs past the end";
    g.list.removeRows(0, 5);
    EXPECT_EQ(shown(top), QStringLiteral("h"));
    EXPECT_EQ(topReset.size() + lastReset.size(), 0);

    g.list.setStringList(letters(3));
    EXPECT_EQ(shown(top), QStringLiteral("a b"));
    top.setSize(4);
    EXPECT_EQ(shown(top), QStringLiteral("a b c"));
}

} // namespace
