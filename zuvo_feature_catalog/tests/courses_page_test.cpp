#include "zuvo_feature_catalog/src/courses_page.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zuvo;
using domain::CourseQuery;
using domain::CourseSummary;
using feature::catalog::CourseCard;
using feature::catalog::CoursesPage;
using zuvo::testing::settle;
using zuvo::testing::u8;

namespace {

// Three pages of two courses per category; page n of category x holds ids x*100 + 2n - 1, 2n,
// all of them beginner courses.
struct FakeCatalog final : data::CatalogRepository {
    data::Outcome<domain::CoursePage> courses(CourseQuery query) override {
        const qint64 base = query.category == QStringLiteral("b") ? 200 : 100;
        domain::CoursePage page;
        for (const qint64 id : {base + 2 * query.page - 1, base + 2 * query.page}) {
            CourseSummary c;
            c.id = id;
            c.slug = QStringLiteral("c-%1").arg(id);
            c.title = c.slug;
            c.level = QStringLiteral("beginner");
            page.items.append(c);
        }
        page.lastPage = 3;
        page.total = 6;
        co_return core::Ok{page};
    }
    data::Outcome<domain::CourseDetail> course(QString) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{
            QList<domain::CourseCategory>{{u8("a"), u8("الکترونیک")}, {u8("b"), u8("رباتیک")}}};
    }
};

class CoursesPageTest : public ::testing::Test {
protected:
    CoursesPageTest() { page = std::make_unique<CoursesPage>(host); }
    // A label table still held at the gate ends before the container does.
    ~CoursesPageTest() override {
        page.reset();
        labelsGate.open();
        settle();
    }

    QList<qint64> shown() const {
        QAbstractItemModel* cards = page->cards();
        const int face = cards->roleNames().key("face");
        QList<qint64> out;
        for (int row = 0; row < cards->rowCount(); ++row) {
            out.append(qint64(cards->data(cards->index(row, 0), face).value<CourseCard>().id));
        }
        return out;
    }
    QString level(int row) const {
        QAbstractItemModel* cards = page->cards();
        const int face = cards->roleNames().key("face");
        return cards->data(cards->index(row, 0), face).value<CourseCard>().levelLabel;
    }

    std::shared_ptr<FakeCatalog> repo = std::make_shared<FakeCatalog>();
    // The label table arrives once the gate opens.
    zuvo::testing::Gate labelsGate;
    state::ProviderContainer container{
        {feature::catalog::catalogRepositoryProvider.overrideWithValue(repo),
         feature::catalog::enumLabelsProvider.overrideWith(
             state::FutureProvider<domain::EnumLabels>::factoryOf(
                 [this](state::Ref&) -> QCoro::Task<domain::EnumLabels> {
                     co_await labelsGate.wait();
                     domain::EnumLabels labels;
                     labels.groups.insert(u8("course_level"), {{u8("beginner"), u8("مقدماتی")}});
                     co_return labels;
                 }))}};
    zuvo::testing::FakePageHost host{&container};
    std::unique_ptr<CoursesPage> page;
};

// The cards follow the list row by row: a next page inserts its cards after the loaded ones,
// another category takes the old cards out and puts its own in, never afresh.
TEST_F(CoursesPageTest, TheCardsFollowTheListRowByRow) {
    QAbstractItemModelTester tester(page->cards(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(page->loading());
    settle();
    ASSERT_EQ(shown(), (QList<qint64>{101, 102}));
    QAbstractItemModel* cards = page->cards();
    int resets = 0;
    QList<int> inserted;
    int removed = 0;
    QObject::connect(cards, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(cards, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) { inserted.append(first); });
    QObject::connect(cards, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });

    page->loadMore();
    settle();
    EXPECT_EQ(shown(), (QList<qint64>{101, 102, 103, 104}));
    EXPECT_EQ(inserted, (QList<int>{2, 3}));
    EXPECT_EQ(removed, 0);

    inserted.clear();
    page->chooseCategory(u8("b"));
    settle();
    EXPECT_EQ(page->category(), u8("b"));
    EXPECT_EQ(shown(), (QList<qint64>{201, 202}));
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(inserted, (QList<int>{0, 1}));
    EXPECT_EQ(resets, 0);
}

// The pills come from the service's categories; the label table, arriving after the cards,
// names their level in place.
TEST_F(CoursesPageTest, CategoriesAndALateLabelTableReachTheLists) {
    QAbstractItemModelTester pills(page->categories(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester cards(page->cards(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    settle();
    QAbstractItemModel* categories = page->categories();
    ASSERT_EQ(categories->rowCount(), 2);
    const int slug = categories->roleNames().key("slug");
    const int title = categories->roleNames().key("title");
    EXPECT_EQ(categories->data(categories->index(1, 0), slug).toString(), u8("b"));
    EXPECT_EQ(categories->data(categories->index(1, 0), title).toString(), u8("رباتیک"));

    ASSERT_EQ(shown(), (QList<qint64>{101, 102}));
    EXPECT_EQ(level(0), QString());
    QSignalSpy changed(page->cards(), &QAbstractItemModel::dataChanged);
    labelsGate.open();
    settle();
    EXPECT_EQ(level(0), u8("مقدماتی"));
    EXPECT_EQ(level(1), u8("مقدماتی"));
    EXPECT_EQ(changed.count(), 2) << "each card changed in place";
}

// The sort chooser's index names an order; one out of range changes nothing.
TEST_F(CoursesPageTest, TheSortChooserTakesOnlyTheOrdersItNames) {
    settle();
    page->chooseSort(4);
    settle();
    ASSERT_EQ(page->sort(), 4);
    for (const int outOfRange : {-1, 5}) {
        page->chooseSort(outOfRange);
        settle();
        EXPECT_EQ(page->sort(), 4) << outOfRange;
    }
}

// Before the container is handed over (the router's first page) the page shows a load and
// takes the learner's acts without effect.
TEST(CoursesPageWithoutContainer, ShowsALoadAndIgnoresActs) {
    zuvo::testing::FakePageHost host;
    CoursesPage page(host);
    EXPECT_TRUE(page.loading());
    EXPECT_FALSE(page.empty());
    EXPECT_EQ(page.cards()->rowCount(), 0);
    page.chooseCategory(u8("b"));
    page.chooseSort(2);
    page.loadMore();
    page.retry();
    page.addToCart(7);
    EXPECT_TRUE(host.steps.isEmpty());
    page.openCourse(u8("intro"));
    EXPECT_EQ(host.steps, QStringList{u8("push /courses/intro")});
}

} // namespace
