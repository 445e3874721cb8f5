/*
 * Checks the parts page together with the parts controller it shares through the container: the
 * location's query sets the filters, the controller loads, and the page's row models follow its
 * state. Calls to the fake repository and cart stay open until a test answers them, so the test
 * picks the order in which answers arrive, with settle() between the steps. Page hosts record the
 * locations a page moves to. Other tests show a page its state directly, or check the price and
 * filter helpers without a page.
 */
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_feature_parts/src/parts_filters.h"
#include "zuvo_feature_parts/src/parts_page.h"
#include "zuvo_feature_parts/tests/parts_fakes.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <list>

using namespace zuvo;
using namespace zuvo::testing;
using domain::PartQuery;
using feature::parts::PartsFilters;
using feature::parts::PartsPage;
using feature::parts::partsProvider;
using feature::parts::PartTilesModel;
using feature::parts::PriceRange;

namespace {

using zuvo::testing::u8;

// The tests below lean on these values: 35000 and 4850000 are the ends of the price slider, and
// orion before nova is the order the brands are shown in.
domain::PartFacets span() {
    domain::PartFacets f;
    f.priceMin = 35000;
    f.priceMax = 4850000;
    f.brands = {{u8("orion"), u8("Orion"), 5}, {u8("nova"), u8("Nova"), 3}};
    return f;
}

class PartsPageTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so `parts` and `cart` must stay
    // above `container`, or the overrides would take pointers that are not set yet.
    PartsPageTest()
        : container({feature::parts::partRepositoryProvider.overrideWithValue(parts),
                     feature::parts::partsCartProvider.overrideWithValue(cart)}) {}
    // This body runs before any member is destroyed, so work released by the fakes still finds the
    // container and the hosts alive.
    ~PartsPageTest() override {
        parts->drain();
        cart->drain();
        settle();
    }

    // A page built for `location`'s query, as the router builds it.
    std::unique_ptr<PartsPage> open(QVariantMap query) {
        QUrlQuery items;
        for (auto it = query.begin(); it != query.end(); ++it) {
            items.addQueryItem(it.key(), it.value().toString());
        }
        const QString location =
            u8("/parts") + (query.isEmpty() ? QString() : u8("?") + items.toString());
        FakePageHost& host = hosts.emplace_back(&container, location);
        // Signed in by default; the signed-out test builds its own host and leaves this unset.
        host.account.in = true;
        return std::make_unique<PartsPage>(host);
    }
    // The locations the last page moved to.
    QStringList locations() const { return places(hosts.back()); }
    static QStringList places(const FakePageHost& host) {
        QStringList out;
        for (const QString& step : host.steps) {
            // Drops what comes before the first space of a recorded step and keeps the location
            // after it.
            out << step.section(' ', 1);
        }
        return out;
    }

    std::shared_ptr<FakeParts> parts = std::make_shared<FakeParts>();
    std::shared_ptr<FakeCart> cart = std::make_shared<FakeCart>();
    state::ProviderContainer container;
    // A list, so adding a host never moves the earlier ones that pages were built on. Declared
    // after the container, the hosts are also destroyed before it.
    std::list<FakePageHost> hosts;
};

TEST_F(PartsPageTest, TheLocationLeadsAndTheControllerFollows) {
    auto first = open({{"cat", u8("sensors")}});
    settle();
    ASSERT_EQ(parts->calls.size(), 2u) << "the default load, then the location's";
    EXPECT_EQ(parts->calls[1].query.category, u8("sensors"));
    // Answered in reverse: the location's request first, the older default one after it. The state
    // must keep part 3, so an answer to a superseded query is dropped even when it arrives last.
    parts->calls[1].held->give(core::Ok(page({3}, 1)));
    settle();
    parts->calls[0].held->give(core::Ok(page({1, 2}, 2)));
    settle();
    const auto& state = container.read(partsProvider)->state();
    ASSERT_EQ(state.parts.size(), 1);
    EXPECT_EQ(state.parts[0].id, 3);
    EXPECT_TRUE(locations().isEmpty()) << "the location already holds these filters";

    // Back to the page with the same filters: the kept list, no request.
    parts->calls.clear();
    // Only the page goes away. The controller stays in the container with its list and filters,
    // which is why the next page needs no request.
    first.reset();
    auto again = open({{"cat", u8("sensors")}});
    settle();
    EXPECT_TRUE(parts->calls.empty());
    EXPECT_EQ(again->gridMode(), u8("parts"));

    // A facet tap: one load, then the location is replaced with the new filters.
    again->selectGroup(u8("boards"));
    ASSERT_EQ(parts->calls.size(), 1u);
    EXPECT_EQ(locations(), QStringList{u8("/parts?cat=boards")});
    // Plays the router handing the replaced location back to the page. Its filters equal those
    // already being loaded, so it must not start a second load.
    again->setQuery({{"cat", u8("boards")}});
    settle();
    EXPECT_EQ(parts->calls.size(), 1u) << "the new location finds its filters loading";
}

TEST_F(PartsPageTest, SignedOutAddsGoToSignInAndRestockStillWorks) {
    // The router's side of a signed-out learner.
    FakePageHost host(&container, u8("/parts"));
    auto model = std::make_unique<PartsPage>(host);
    settle();
    domain::PartsPage first = page({1}, 2);
    // The second part is out of stock, so the test has something to ask a restock for.
    first.items.append(part(2, false, domain::PartStockState::outOfStock));
    parts->calls[0].held->give(core::Ok(first));
    settle();
    model->addToCart(1);
    // The add is turned into a move to the sign-in location and never reaches the cart. The
    // restock request below goes through without an account.
    EXPECT_EQ(places(host), QStringList{u8("/auth/phone")});
    EXPECT_TRUE(cart->adds.isEmpty());
    model->restock(2);
    EXPECT_EQ(parts->restocks, QList<qint64>{2});
}

TEST_F(PartsPageTest, ANoticeIsAnnouncedOnceThenCleared) {
    auto model = open({});
    settle();
    parts->calls[0].held->give(core::Ok(page({1}, 1)));
    settle();
    ui::SnackQueue& snack = *container.read(ui::snackQueueProvider);
    model->addToCart(1);
    cart->held[0]->give(core::Ok(domain::CartWrite{4, 1}));
    settle();
    EXPECT_EQ(snack.text(), u8("به سبد اضافه شد"));
    // The notice lives in the controller's state and is cleared once it is shown; left there, a
    // later state change could announce it again. An empty queue shows that it was not added
    // twice.
    EXPECT_FALSE(container.read(partsProvider)->state().notice);
    EXPECT_EQ(snack.waiting(), 0) << "announced once";
}

TEST_F(PartsPageTest, TilesChangeRowByRow) {
    auto model = open({});
    settle();
    parts->calls[0].held->give(core::Ok(page({1, 2, 3}, 5, 2)));
    settle();
    PartTilesModel* tiles = model->tiles();
    // The spies are made after the first load, so its signals are not counted.
    QSignalSpy resets(tiles, &QAbstractItemModel::modelReset);
    QSignalSpy changes(tiles, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(tiles, &QAbstractItemModel::rowsInserted);

    cart->count = 0;
    model->addToCart(2);
    // Part 2 is in row 1, and marking it as being added touches that row alone.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 1);
    EXPECT_TRUE(tiles->data(tiles->index(1), PartTilesModel::AddingRole).toBool());

    parts->calls.clear();
    model->loadMore();
    parts->calls[0].held->give(core::Ok(page({4, 5}, 5, 2)));
    settle();
    ASSERT_EQ(inserts.count(), 1);
    // The signal carries the parent, the first row and the last row. Three tiles were there, so
    // the two new ones take rows 3 and 4.
    EXPECT_EQ(inserts[0][1].toInt(), 3);
    EXPECT_EQ(inserts[0][2].toInt(), 4);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(tiles->rowCount(), 5);
}

// The filter column's rows change in place: a tapped brand changes its row, opening a category
// inserts its sub-categories after it, and nothing is shown afresh.
TEST_F(PartsPageTest, FacetRowsChangeInPlace) {
    // There is no container here: the page gets its state only from show(), so the row changes can
    // be tested without a controller or a request.
    FakePageHost host(nullptr, u8("/parts"));
    PartsPage model(host);
    const QList<domain::PartCategory> tree{
        {u8("boards"), u8("Boards"), 9, {{u8("arduino"), u8("Arduino"), 4, {}}}},
        {u8("sensors"), u8("Sensors"), 5, {}}};
    feature::parts::PartsState s;
    s.facets = span();
    model.show(s, tree);
    QAbstractItemModel* brands = model.brands();
    QAbstractItemModel* groups = model.groups();
    QAbstractItemModel* subs = model.subs();
    ASSERT_EQ(brands->rowCount(), 2);
    ASSERT_EQ(groups->rowCount(), 2);
    EXPECT_EQ(subs->rowCount(), 0) << "no category open";
    const auto role = [](QAbstractItemModel* m, const char* name) {
        // Finds a role by its name. A name the model lacks gives 0, which is the display role, so
        // the spelling has to match.
        return m->roleNames().key(name);
    };
    EXPECT_TRUE(groups->data(groups->index(0, 0), role(groups, "hasChildren")).toBool());
    EXPECT_FALSE(groups->data(groups->index(1, 0), role(groups, "hasChildren")).toBool());

    QSignalSpy resets(brands, &QAbstractItemModel::modelReset);
    QSignalSpy brandChanges(brands, &QAbstractItemModel::dataChanged);
    QSignalSpy groupChanges(groups, &QAbstractItemModel::dataChanged);
    QSignalSpy subInserts(subs, &QAbstractItemModel::rowsInserted);
    // One show() carries both changes, and each model must report only its own: nova in row 1 of
    // the brands, boards in row 0 of the groups, and one insertion into the sub-categories.
    s.query.brands = {u8("nova")};
    s.query.category = u8("boards");
    model.show(s, tree);
    ASSERT_EQ(brandChanges.count(), 1);
    EXPECT_EQ(brandChanges[0][0].value<QModelIndex>().row(), 1);
    EXPECT_TRUE(brands->data(brands->index(1, 0), role(brands, "selected")).toBool());
    EXPECT_EQ(brands->data(brands->index(1, 0), role(brands, "semantic")).toString(),
              feature::parts::PartsCopy::filterOption(3, true, u8("Nova")));
    ASSERT_EQ(groupChanges.count(), 1);
    EXPECT_EQ(groupChanges[0][0].value<QModelIndex>().row(), 0);
    ASSERT_EQ(subInserts.count(), 1);
    EXPECT_EQ(subs->data(subs->index(0, 0), role(subs, "key")).toString(), u8("arduino"));
    EXPECT_EQ(resets.count(), 0);
}

// A failed next page is not a failed page: the two tiles stay in the grid, and `hasMore` stays
// true beside `pagingFailed`, so loading can be tried again.
TEST_F(PartsPageTest, AFailedNextPageKeepsThePartsAndOffersMore) {
    auto model = open({});
    settle();
    parts->calls[0].held->give(core::Ok(page({1, 2}, 5, 3)));
    settle();
    parts->calls.clear();
    model->loadMore();
    parts->calls[0].held->give(core::Err{failure()});
    settle();
    EXPECT_EQ(model->gridMode(), u8("parts"));
    EXPECT_TRUE(model->pagingFailed());
    EXPECT_TRUE(model->hasMore());
    EXPECT_EQ(model->tiles()->rowCount(), 2);
}

TEST_F(PartsPageTest, PriceCommits) {
    auto model = open({});
    settle();
    domain::PartsPage first = page({1}, 1);
    first.facets = span();
    parts->calls[0].held->give(core::Ok(first));
    settle();
    parts->calls.clear();

    // Only the upper thumb moved: both bounds.
    model->commitPrice(35000, 2000000);
    ASSERT_EQ(parts->calls.size(), 1u);
    // The lower bound equals the end of the span and would not filter by itself, but it is sent
    // because the upper bound moved.
    EXPECT_EQ(parts->calls[0].query.minPrice, 35000);
    EXPECT_EQ(parts->calls[0].query.maxPrice, 2000000);
    parts->calls[0].held->give(core::Ok(first));
    settle();

    // Focus in and out without typing: the range shown, which is the query's own.
    model->commitPriceFields(u8("۳۵٬۰۰۰"), u8("۲٬۰۰۰٬۰۰۰"), 35000, 2000000);
    EXPECT_EQ(parts->calls.size(), 1u);

    // Both back at the ends: no price filter.
    model->commitPrice(35000, 4850000);
    ASSERT_EQ(parts->calls.size(), 2u);
    // Bounds at both ends are left out of the query instead of being sent as 35000 and 4850000.
    EXPECT_FALSE(parts->calls[1].query.minPrice);
    EXPECT_FALSE(parts->calls[1].query.maxPrice);
}

TEST(PriceRangeTest, TypedBounds) {
    const auto f = span();
    // Parsing reads Persian and Latin digits and skips separators and the currency letter, so
    // "12,500" with its suffix gives 12500. A text without digits gives no value, not zero.
    EXPECT_EQ(PriceRange::parse(u8("۲۰۰٬۰۰۰")), 200000);
    EXPECT_EQ(PriceRange::parse(u8("12,500 ت")), 12500);
    EXPECT_EQ(PriceRange::parse(u8("ت")), std::nullopt);
    const struct {
        const char* lower;
        const char* upper;
        double start;
        double end;
    } cases[] = {
        {"۹۰۰٬۰۰۰", "۲۰۰٬۰۰۰", 200000, 900000}, // reversed: swapped
        {"10", "99999999", 35000, 4850000},     // beyond the span: clamped
        {"", "300000", 100000, 300000},         // empty: the slider's bound stays
    };
    for (const auto& c : cases) {
        // The pair 100000 to 400000 is where the slider stands. It fills in for an empty field
        // only: with no lower text and 300000 typed above, the range is 100000 to 300000.
        const PriceRange r = PriceRange::fromFields(u8(c.lower), u8(c.upper), {100000, 400000}, f);
        EXPECT_EQ(r.start, c.start) << c.lower;
        EXPECT_EQ(r.end, c.end) << c.upper;
    }
    PartQuery urlQuery;
    urlQuery.minPrice = 1;
    // A bound of 1 from the location lies below the span, so the range starts at 35000. The query
    // itself is passed in and not changed.
    EXPECT_EQ(PriceRange::fromQuery(urlQuery, f).start, 35000) << "shown clamped";
}

TEST(PartsFiltersTest, ScopesChipsAndBrandOrder) {
    const QList<domain::PartCategory> groups{
        {u8("boards"), u8("بردها"), 20, {{u8("uno"), u8("آردوینو"), 8, {}}}},
        {u8("sensors"), u8("حسگرها"), 12, {}}};
    PartQuery q;
    // The scope is the narrowest name that can be found: the text for all categories when none is
    // chosen, the category's label when the sub-category is unknown, and otherwise the
    // sub-category's label.
    EXPECT_EQ(PartsFilters::scopeOf(q, groups), u8("همهٔ دسته‌ها"));
    q.category = u8("boards");
    q.sub = u8("nope");
    EXPECT_EQ(PartsFilters::scopeOf(q, groups), u8("بردها"));
    q.sub = u8("uno");
    EXPECT_EQ(PartsFilters::scopeOf(q, groups), u8("آردوینو"));

    // Brands the facets know come first, in the facets' order; the others follow alphabetically.
    // So zeta, nova, alpha, orion becomes orion, nova, alpha, zeta.
    q.brands = {u8("zeta"), u8("nova"), u8("alpha"), u8("orion")};
    EXPECT_EQ(PartsFilters::brandsInOrder(q, span()),
              (QStringList{u8("orion"), u8("nova"), u8("alpha"), u8("zeta")}));

    q.inStockOnly = true;
    const auto chips = PartsFilters::chipsOf(q, span(), groups);
    // Category, sub-category, four brands and the stock filter, in that order. A chip's `without`
    // is the query that remains when that chip is removed, so removing one means applying that
    // query.
    ASSERT_EQ(chips.size(), 7);
    EXPECT_EQ(chips[0].label, u8("بردها"));
    EXPECT_FALSE(chips[0].without.category);
    EXPECT_FALSE(chips[0].without.sub) << "the category takes its sub-category along";
    EXPECT_EQ(chips[1].without.category, u8("boards")) << "the sub-category alone";
    EXPECT_FALSE(chips[1].without.sub);
    EXPECT_EQ(chips[2].label, u8("برند: Orion"));
    EXPECT_EQ(chips[4].label, u8("برند: alpha")) << "a brand the facets lack keeps its key";
    EXPECT_FALSE(chips[6].without.inStockOnly);

    PartQuery priceOnly;
    // A price limit makes no chip but still counts as an active filter, so code that decides
    // whether to show the bar must use the count and not the chips.
    priceOnly.maxPrice = 9;
    EXPECT_TRUE(PartsFilters::chipsOf(priceOnly, span(), groups).isEmpty());
    EXPECT_EQ(priceOnly.activeFilterCount(), 1) << "the bar shows, with no chip";
    EXPECT_EQ(feature::parts::PartsDesktopCopy::treeSummary(4, 1234), u8("۴ گروه · ۱٬۲۳۴ کالا"));
}

} // namespace

namespace {

TEST_F(PartsPageTest, TheFirstRoutedPageLoadsOnceTheContainerIsThere) {
    // A remembered location is routed while the router is made, before it has the container.
    desktop::DesktopRouter router(u8("/parts?cat=sensors"),
                                  [](const auto&) { return std::optional<QString>(); });
    // The page made for the remembered location could not load without a container, so its
    // requests start from here. They come in the same order as for a page opened later: the
    // default load, then the location's.
    router.setContainer(&container);
    // The cast gives null unless the top page's actions object is a parts page, so this also
    // checks which page was routed.
    ASSERT_NE(qobject_cast<PartsPage*>(router.top()->actions()), nullptr);
    settle();
    ASSERT_EQ(parts->calls.size(), 2u);
    EXPECT_EQ(parts->calls[1].query.category, u8("sensors"));
}

} // namespace
