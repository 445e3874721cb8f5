/*
 * Checks how a list model over gadget rows turns a new list into view signals. Short specs such as
 * "a b2" are expanded to rows by lines() and flattened again by ids(), so whole lists compare as
 * one string. Signal spies count what a second set() emits after the first has filled the model,
 * and a model tester watches the signals where rows are changed in place.
 */
#include "zuvo_ui/src/gadget_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Line {
    // Q_GADGET leaves private access behind it, so the fields need the public label below to be
    // reachable from the tests.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int quantity MEMBER quantity)
public:
    QString id;
    QString title;
    int quantity = 1;
};

// The first character is the id and the rest the quantity, so "b12" gives id b, quantity 12. An
// empty spec gives no rows.
QList<Line> lines(const char* spec) {
    // "a b2 c": id a (quantity 1), b (quantity 2), c.
    QList<Line> out;
    for (const QString& word :
         QString::fromLatin1(spec).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Line l;
        l.id = word.left(1);
        l.title = QStringLiteral("line ") + l.id;
        l.quantity = word.size() > 1 ? word.mid(1).toInt() : 1;
        out.append(l);
    }
    return out;
}

// Writes the quantity even when it is 1: "a b2" comes back as "a1b2". Order, ids and quantities
// are compared, titles are not.
QString ids(const QList<Line>& rows) {
    QString out;
    for (const Line& l : rows) {
        out += l.id + QString::number(l.quantity);
    }
    return out;
}

using Model = zuvo::ui::GadgetListModel<Line>;

Model::Key byId() {
    return [](const Line& l) { return l.id; };
}

TEST(GadgetListModel, RolesAreTheGadgetsProperties) {
    Model model(byId());
    model.set(lines("a b3"));
    const QHash<int, QByteArray> roles = model.roleNames();
    const int quantity = roles.key("quantity");
    // QHash::key() gives 0 for a name it does not hold, so 0 here would mean that the property has
    // no role.
    ASSERT_NE(quantity, 0);
    EXPECT_EQ(model.data(model.index(1), quantity).toInt(), 3);
    EXPECT_EQ(model.data(model.index(0), roles.key("title")).toString(), QStringLiteral("line a"));
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.count(), 2);
}

// From "a b c d" to each list: the view is told row by row (never reset), ends with the new
// rows, and only rows whose values differ are reported changed.
TEST(GadgetListModel, UpdatesRowByRowByKey) {
    struct Case {
        const char* next;
        int inserted, removed, moved, changed;
    } cases[] = {
        {"a b c d", 0, 0, 0, 0},   {"a b2 c d", 0, 0, 0, 1},  {"a c d", 0, 1, 0, 0},
        {"a b c d e", 1, 0, 0, 0}, {"e a b c d", 1, 0, 0, 0}, {"d a b c", 0, 0, 1, 0},
        {"d c b a", 0, 0, 3, 0},   {"x b y d2", 2, 2, 0, 1},  {"", 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Model model(byId());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.set(lines("a b c d"));
        // The spies start after the first set(), so the initial filling is not counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy count(&model, &Model::countChanged);
        model.set(lines(c.next));
        EXPECT_EQ(ids(model.rows()), ids(lines(c.next)));
        EXPECT_EQ(inserted.size(), c.inserted);
        EXPECT_EQ(removed.size(), c.removed);
        EXPECT_EQ(moved.size(), c.moved);
        EXPECT_EQ(changed.size(), c.changed);
        EXPECT_EQ(reset.size(), 0);
        // The count is told once when the length changes and not at all when it stays: "x b y d2"
        // drops a and c and adds x and y, 4 rows before and after.
        EXPECT_EQ(count.size(), c.inserted == c.removed ? 0 : 1);
    }
}

TEST(GadgetListModel, ARepeatedKeyShowsTheListAfresh) {
    Model model(byId());
    model.set(lines("a b"));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.set(lines("a a2 b"));
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(ids(model.rows()), QStringLiteral("a1a2b1"));
    // The new keys are unique, but the rows being replaced still hold a twice, so this step resets
    // too.
    model.set(lines("b a"));
    EXPECT_EQ(reset.size(), 2);
    EXPECT_EQ(ids(model.rows()), QStringLiteral("b1a1"));
}

// A row written with the one-line fields, keyed by its own rowKey(): its roles and defaults are
// the fields', and a changed field is told in place.
struct Keyed {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, id);
    // The default follows the macro, so its expansion has to end in the field's own declaration.
    ZUVO_ROW_FIELD(int, quantity) = 1;

public:
    QString rowKey() const { return id; }
};

TEST(GadgetListModel, ARowWithItsOwnKeyNeedsNoKeyGiven) {
    zuvo::ui::GadgetListModel<Keyed> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int quantity = model.roleNames().key("quantity");
    ASSERT_NE(quantity, 0);
    // Designated initializers need Keyed to stay an aggregate, without constructors or private
    // fields, and take the fields in the order of declaration.
    model.set({Keyed{.id = QStringLiteral("a")}, Keyed{.id = QStringLiteral("b")}});
    EXPECT_EQ(model.data(model.index(0), quantity).toInt(), 1);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.set({Keyed{.id = QStringLiteral("a")}, Keyed{.id = QStringLiteral("b"), .quantity = 4}});
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left index: row 1 is b, the one row whose
    // quantity went from 1 to 4.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(model.data(model.index(1), quantity).toInt(), 4);
}

} // namespace

#include "gadget_list_model_test.moc"
