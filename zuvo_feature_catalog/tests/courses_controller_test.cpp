/*
 * Checks how the course list's controller handles categories, orders and further pages when
 * answers fail or come late. The fake repository records each query, can hold its answer at a gate
 * and can fail chosen pages; the ids it returns tell which category and page an answer belongs to.
 * Tests mostly begin with loaded(), which leaves the first page in place and one query recorded,
 * then raise hold if the order of the answers matters.
 */
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/courses_controller.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <coroutine>
#include <deque>
#include <gtest/gtest.h>

using namespace zuvo;
using domain::CourseQuery;
using domain::CourseSort;
using domain::CourseSummary;
using feature::catalog::catalogRepositoryProvider;
using feature::catalog::coursesProvider;

namespace {

using zuvo::testing::settle;

using zuvo::testing::Gate;

// Only the fields the tests need; the slug follows from the id, as in c-101.
CourseSummary summary(qint64 id, const QString& title) {
    CourseSummary c;
    c.id = id;
    c.slug = QStringLiteral("c-%1").arg(id);
    c.title = title;
    return c;
}

// Three pages of two courses per category; page n of category x holds ids x*100 + 2n - 1, 2n.
struct FakeCatalog final : data::CatalogRepository {
    bool hold = false;
    std::deque<std::shared_ptr<Gate>> gates;
    // Filled before any wait or failure, so its size is the number of requests sent.
    QList<CourseQuery> asked;
    QSet<int> failingPages;

    data::Outcome<domain::CoursePage> courses(CourseQuery query) override {
        asked.append(query);
        if (hold) {
            auto gate = std::make_shared<Gate>();
            gates.push_back(gate);
            co_await gate->wait();
        }
        // Looked up after the gate, so a held request fails or succeeds by what is set when it is
        // released.
        if (failingPages.contains(query.page)) {
            co_return core::Err{core::NoConnectivity::make()};
        }
        // Only b has its own range; no category and a both start from 100. Page 2 of b holds 203
        // and 204, page 2 of anything else 103 and 104.
        const qint64 base = query.category == QStringLiteral("b") ? 200 : 100;
        domain::CoursePage page;
        page.items = {summary(base + 2 * query.page - 1, query.category.value_or("all")),
                      summary(base + 2 * query.page, query.category.value_or("all"))};
        page.lastPage = 3;
        page.total = 6;
        co_return core::Ok{page};
    }
    data::Outcome<domain::CourseDetail> course(QString) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{QList<domain::CourseCategory>{}};
    }
    // The index is the place among the calls still waiting, oldest first, and must exist; later
    // ones move down by one.
    void release(std::size_t i) {
        auto g = gates[i];
        gates.erase(gates.begin() + std::ptrdiff_t(i));
        g->open();
    }
};

QList<qint64> ids(const feature::catalog::CoursesState& s) {
    QList<qint64> out;
    for (const auto& c : s.courses) {
        out.append(c.id);
    }
    return out;
}

class CoursesControllerTest : public ::testing::Test {
protected:
    // Reading the provider starts the first load, so the state is loading until settle(). Call it
    // before hold is raised, or the ids will not be there.
    std::shared_ptr<feature::catalog::CoursesController> loaded() {
        auto c = container.read(coursesProvider);
        EXPECT_TRUE(c->state().isLoading);
        settle();
        EXPECT_EQ(ids(c->state()), (QList<qint64>{101, 102}));
        return c;
    }
    std::shared_ptr<FakeCatalog> repo = std::make_shared<FakeCatalog>();
    // Declared after repo because its override takes the pointer while the fixture is being built.
    state::ProviderContainer container{{catalogRepositoryProvider.overrideWithValue(repo)}};
};

TEST_F(CoursesControllerTest, OnlyTheLatestCategoryIsShownWhateverOrderTheAnswersCome) {
    auto c = loaded();
    repo->hold = true;
    auto a = c->selectCategory(QStringLiteral("a"));
    auto b = c->selectCategory(QStringLiteral("b"));
    repo->release(1); // b answers first
    // What is left at 0 is a's answer, now out of date. It holds 101 and 102, so the ids below
    // would show it if it were taken.
    repo->release(0);
    settle();
    EXPECT_EQ(c->state().query.category, QStringLiteral("b"));
    EXPECT_EQ(ids(c->state()), (QList<qint64>{201, 202}));
    EXPECT_FALSE(c->state().isLoading);
}

TEST_F(CoursesControllerTest, TheCurrentCategoryOrSortSendsNothing) {
    auto c = loaded();
    // No category and the popular order are what the list starts with, so neither call is a
    // change.
    zuvo::testing::waitFor(c->selectCategory(std::nullopt));
    zuvo::testing::waitFor(c->selectSort(CourseSort::popular));
    EXPECT_EQ(repo->asked.size(), 1);
    zuvo::testing::waitFor(c->selectSort(CourseSort::cheap));
    ASSERT_EQ(repo->asked.size(), 2);
    EXPECT_EQ(repo->asked[1].sort, CourseSort::cheap);
    // A new order starts again at the first page.
    EXPECT_EQ(repo->asked[1].page, 1);
}

TEST_F(CoursesControllerTest, PagesAppendAndAFailedPageKeepsWhatLoaded) {
    auto c = loaded();
    zuvo::testing::waitFor(c->loadMore());
    EXPECT_EQ(ids(c->state()), (QList<qint64>{101, 102, 103, 104}));
    repo->failingPages = {3};
    zuvo::testing::waitFor(c->loadMore());
    EXPECT_TRUE(c->state().failure);
    EXPECT_EQ(c->state().courses.size(), 4);
    EXPECT_EQ(c->state().total, 6);
    // The page number moves on only with a page that loaded: it stays 2 after page 3 fails, so the
    // next loadMore() asks for 3 again.
    EXPECT_EQ(c->state().query.page, 2);
    EXPECT_TRUE(c->state().hasMore());

    repo->failingPages.clear();
    zuvo::testing::waitFor(c->loadMore()); // the same page again
    EXPECT_EQ(repo->asked.last().page, 3);
    EXPECT_FALSE(c->state().failure);
    EXPECT_EQ(c->state().courses.size(), 6);
    const auto asked = repo->asked.size();
    // Page 3 of 3 is loaded, so nothing more is sent.
    zuvo::testing::waitFor(c->loadMore()); // last page
    EXPECT_EQ(repo->asked.size(), asked);

    zuvo::testing::waitFor(c->refresh());
    EXPECT_EQ(repo->asked.last().page, 1);
    // A refresh replaces the six courses with the first page instead of adding to them.
    EXPECT_EQ(ids(c->state()), (QList<qint64>{101, 102}));
}

TEST_F(CoursesControllerTest, ANewFirstPageDropsTheNextPageInFlightAndBlocksMore) {
    auto c = loaded();
    repo->hold = true;
    auto more = c->loadMore();
    EXPECT_TRUE(c->state().isLoadingMore);
    auto again = c->loadMore(); // ignored while a page loads
    auto b = c->selectCategory(QStringLiteral("b"));
    auto whileLoading = c->loadMore(); // ignored while the first page loads
    // Only page 2 of the old list, at 0, and the first page of b, at 1, were sent; the two ignored
    // calls left no gate.
    EXPECT_EQ(repo->gates.size(), 2);
    repo->release(1);
    repo->release(0); // the old next page, late
    settle();
    EXPECT_EQ(ids(c->state()), (QList<qint64>{201, 202}));
    EXPECT_EQ(c->state().query.page, 1);
    // The dropped page must not leave the flag set, or loading more would stay blocked.
    EXPECT_FALSE(c->state().isLoadingMore);
}

TEST_F(CoursesControllerTest, AFailedFirstPageIsEmptyWithTheFailure) {
    repo->failingPages = {1};
    auto c = container.read(coursesProvider);
    settle();
    EXPECT_TRUE(c->state().failure);
    // A failure does not count as an empty list, though there are no courses, so a view can tell a
    // failed load from a search without results.
    EXPECT_FALSE(c->state().isEmpty());
    EXPECT_TRUE(c->state().courses.isEmpty());
    EXPECT_FALSE(c->state().hasMore());
}

} // namespace
