/*
 * Opens the course page on a fake host and reads its lists the way a view does, by row and role
 * name. open() has to come first, since it fills the route and the fake course and only then
 * builds the page; testAll() comes after it, when the rows and their nested lists exist. The tests
 * check that nested lists survive a reload, that the review list comes and goes with its tab, and
 * that a notice is handed to the snack queue once. The container is shared by the host and the
 * tests, so both see the same state.
 */
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_feature_catalog/tests/catalog_fakes.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace zuvo;
using feature::catalog::CourseDetailPage;
using feature::catalog::CourseDetailTab;
using feature::catalog::fakes::FakeCatalog;
using feature::catalog::fakes::FakeReviews;
using zuvo::testing::settle;
using zuvo::testing::u8;

namespace {

class CourseDetailPageTest : public ::testing::Test {
protected:
    // The course, the slug and the tab are set before the page is built so that its first load
    // already finds them. Without a tab the query is left out altogether, which is not the same as
    // an empty one.
    void open(const char* tab = nullptr) {
        catalog->detail = feature::catalog::fakes::robotics(false, false);
        host.params.insert(u8("slug"), u8("robotics-intro"));
        if (tab) {
            host.queries.insert(u8("tab"), u8(tab));
        }
        host.account.in = true;
        page = std::make_unique<CourseDetailPage>(host);
        settle();
    }
    // Every list of the page, and each list nested in their rows, under a Fatal tester.
    void testAll() {
        for (QAbstractItemModel* list : {page->chapters(), page->exams(), page->parts(),
                                         page->includes(), page->reviewEntries()}) {
            watch(list);
        }
        for (const char* nested : {"lessons", "replies"}) {
            for (QAbstractItemModel* list : {page->chapters(), page->reviewEntries()}) {
                // A list without this role gives -1 and the loop is skipped: lessons are found
                // only in the chapters, replies only in the reviews. Rows that arrive later get no
                // tester for their nested lists.
                const int role = list->roleNames().key(nested, -1);
                for (int row = 0; role >= 0 && row < list->rowCount(); ++row) {
                    watch(list->data(list->index(row, 0), role).value<ui::GadgetListModelBase*>());
                }
            }
        }
    }
    void watch(QAbstractItemModel* list) {
        // A failed ASSERT leaves only this method, before a tester is built on a null list.
        ASSERT_NE(list, nullptr);
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            list, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    // The role must be one the list has: for an unknown name QHash::key gives 0, which is
    // Qt::DisplayRole, not an error.
    static QVariant at(QAbstractItemModel* list, int row, const char* role) {
        return list->data(list->index(row, 0), list->roleNames().key(role));
    }
    // The pointer is not owned by the caller, and is null when the value holds no list.
    static QAbstractItemModel* nested(QAbstractItemModel* list, int row, const char* role) {
        return at(list, row, role).value<ui::GadgetListModelBase*>();
    }

    std::shared_ptr<FakeCatalog> catalog = std::make_shared<FakeCatalog>();
    std::shared_ptr<FakeReviews> reviews = std::make_shared<FakeReviews>();
    state::ProviderContainer container{
        {feature::catalog::catalogRepositoryProvider.overrideWithValue(catalog),
         feature::catalog::reviewRepositoryProvider.overrideWithValue(reviews),
         feature::catalog::enumLabelsProvider.overrideWith(
             state::FutureProvider<domain::EnumLabels>::factoryOf(
                 [](state::Ref&) -> QCoro::Task<domain::EnumLabels> {
                     co_return feature::catalog::fakes::labels();
                 }))}};
    // Members are destroyed in reverse order, so the testers go before the page they watch, the
    // page before this host, and the host before its container. Keep the declarations in this
    // order.
    zuvo::testing::FakePageHost host{&container};
    std::unique_ptr<CourseDetailPage> page;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// Each chapter's row holds its own lesson list and each review's its replies; a new answer
// for the course updates those lists in place.
TEST_F(CourseDetailPageTest, TheRowsHoldTheirLessonsAndReplies) {
    open("reviews");
    ASSERT_TRUE(page->course().ready);
    testAll();
    QAbstractItemModel* chapters = page->chapters();
    ASSERT_EQ(chapters->rowCount(), 2);
    QAbstractItemModel* first = nested(chapters, 0, "lessons");
    QAbstractItemModel* second = nested(chapters, 1, "lessons");
    ASSERT_NE(first, nullptr);
    // Each row needs a list of its own; a shared one would show one chapter's lessons under
    // another.
    ASSERT_NE(first, second);
    ASSERT_EQ(first->rowCount(), 2);
    EXPECT_EQ(at(first, 1, "lessonId").toLongLong(), 402);
    EXPECT_EQ(at(first, 0, "icon").toString(), u8("check_circle"));
    EXPECT_EQ(at(second, 0, "icon").toString(), u8("lock"));
    EXPECT_EQ(page->exams()->rowCount(), 3);
    EXPECT_EQ(page->includes()->rowCount(), 2);

    QAbstractItemModel* entries = page->reviewEntries();
    ASSERT_EQ(entries->rowCount(), 2);
    QAbstractItemModel* replies = nested(entries, 0, "replies");
    ASSERT_EQ(replies->rowCount(), 1);
    EXPECT_TRUE(at(replies, 0, "instructor").toBool());
    // A review without replies still has a list, with no rows, not a null one.
    EXPECT_EQ(nested(entries, 1, "replies")->rowCount(), 0);
    EXPECT_EQ(at(entries, 1, "author").toString(), u8("کاربر زوو"));
    // The heading counts the service's total of 37, not the two rows loaded.
    EXPECT_EQ(page->reviews().heading, u8("دیدگاه‌ها (۳۷)"));

    // The second chapter gains a lesson: its list grows, the first keeps its own.
    auto detail = feature::catalog::fakes::robotics(false, false);
    detail.chapters[1].lessons.append(
        {404, u8("سیم‌کشی"), u8("10:00"), domain::LessonState::locked, false, false, {}});
    // Replaces the answer first, then asks for it again: the page still shows the old course until
    // retry() has settled.
    catalog->detail = detail;
    page->retry();
    settle();
    // Compares addresses, not contents: a view bound to a nested list would lose it if the reload
    // built new ones. The second list therefore grows from one row to two in place.
    EXPECT_EQ(nested(chapters, 0, "lessons"), first);
    EXPECT_EQ(nested(chapters, 1, "lessons"), second);
    EXPECT_EQ(second->rowCount(), 2);
}

// The review list lives while its tab is open: leaving the tab lets it go, coming back
// starts it again.
TEST_F(CourseDetailPageTest, TheReviewListFollowsTheTab) {
    open("reviews");
    EXPECT_EQ(page->tab(), CourseDetailTab::reviews);
    EXPECT_TRUE(page->reviews().hasList);
    // The fake answers page 1 of 4.
    EXPECT_TRUE(page->reviews().hasMore);

    // Changing the host's query is not enough; the page reads its tab again on the signal, which
    // the test sends itself.
    host.queries.insert(u8("tab"), u8("about"));
    emit page->locationChanged();
    settle();
    EXPECT_EQ(page->tab(), CourseDetailTab::about);
    EXPECT_FALSE(page->reviews().hasList);
    EXPECT_EQ(page->reviewEntries()->rowCount(), 2) << "the course's first page still shows";

    page->selectTab(CourseDetailTab::reviews);
    // Choosing a tab replaces the current address instead of adding a step, so going back would
    // not walk through the tabs.
    EXPECT_EQ(host.steps.last(), u8("replace /courses/robotics-intro?tab=reviews"));
}

// A posted review's status is told in the snack once and then forgotten by the state.
TEST_F(CourseDetailPageTest, APostedReviewIsAnnouncedOnce) {
    // Without this the fake refuses the post and there would be no status to announce.
    reviews->accepts = true;
    open("reviews");
    auto* snack = container.read(ui::snackQueueProvider);
    page->submitReview(4, u8("دوره‌ای روشن و کاربردی بود."));
    settle();
    EXPECT_TRUE(page->reviews().posted);
    EXPECT_EQ(page->reviews().postedStatus, u8("تأییدشده"));
    EXPECT_EQ(snack->text(), u8("تأییدشده"));
    // The status is on show and nothing is queued behind it, so it was told once.
    EXPECT_EQ(snack->waiting(), 0);
    // The notice is cleared from the state once told; left there, the next change of state could
    // announce it again.
    EXPECT_FALSE(page->controller()->state().notice);

    // Later changes of the state tell nothing more.
    page->sortReviews(1);
    settle();
    EXPECT_EQ(snack->waiting(), 0);
}

} // namespace
