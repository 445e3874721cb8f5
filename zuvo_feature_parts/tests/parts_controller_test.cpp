/*
 * Drives the parts list controller and the part detail controller against in-memory repositories
 * whose answers the test gives by hand. The fixture swaps the repositories and the search timer
 * inside a provider container and sends telemetry to a recorder. A test acts on a controller,
 * finds the call it made in the fake, answers it, lets the work run with settle(), and then checks
 * the state, the calls and the events. Calls and events pile up in the fakes, so tests clear them
 * between steps to keep front() and the counts about the latest action. The detail tests build on
 * the same fixture and keep their controllers subscribed.
 */
#include "parts_fakes.h"

#include "zuvo_feature_parts/src/part_detail_controller.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo;
using namespace zuvo::testing;
using domain::PartQuery;
using domain::PartSort;
using domain::PartStockState;
using feature::parts::PartDetailController;
using feature::parts::partDetailProvider;
using feature::parts::PartsController;
using feature::parts::PartsCopy;
using feature::parts::partsProvider;

namespace {

using zuvo::testing::u8;

// A search timer moved by hand.
struct ManualClock {
    // Milliseconds, moved only by advance(). The field below holds the absolute time of the
    // pending shot, with -1 for none.
    int now = 0;
    int due = -1;
    std::function<void()> fire;
    // One call fires at most once, however far it jumps: advance(1000) over a wait of 350 ms runs
    // the callback a single time.
    void advance(int ms) {
        now += ms;
        if (due >= 0 && now >= due) {
            // Both fields are emptied before the callback runs, so a callback that starts the
            // timer again keeps its new shot. std::exchange hands over the function itself, which
            // therefore stays alive until it returns.
            due = -1;
            std::exchange(fire, nullptr)();
        }
    }
};

// Keeps no time of its own but writes into the fixture's clock, so the test can still move time
// after the controller has taken ownership of the timer. The clock is not owned and must outlive
// it.
struct ManualTimer final : feature::parts::SearchTimer {
    ManualClock* clock;
    explicit ManualTimer(ManualClock* c) : clock(c) {}
    // A new start replaces both the due time and the callback, so of several quick searches only
    // the last can fire.
    void start(int ms, std::function<void()> fire) override {
        clock->due = clock->now + ms;
        clock->fire = std::move(fire);
    }
    void stop() override {
        clock->due = -1;
        clock->fire = nullptr;
    }
};

class PartsControllerTest : public ::testing::Test {
protected:
    PartsControllerTest()
        : container({feature::parts::partRepositoryProvider.overrideWithValue(parts),
                     feature::parts::partsCartProvider.overrideWithValue(cart),
                     partsProvider.overrideWith([this](state::Ref& ref) {
                         // The timer points into this fixture, and the dispose callback holds the
                         // controller by shared_ptr, so it is still alive when release() is called
                         // on it.
                         auto c = std::make_shared<PartsController>(
                             ref, std::make_unique<ManualTimer>(&clock));
                         ref.notifyOn(c.get(), &PartsController::stateChanged);
                         ref.onDispose([c] { c->release(); });
                         return c;
                     })}) {
        // The hub is installed through a static call, outside the container, so the destructor has
        // to take it out again or later code would go on reporting into this fixture's recorder.
        hub->setSink(sink);
        core::Telemetry::install(hub);
    }
    ~PartsControllerTest() override {
        // Held calls are answered in the destructor body because the members are still whole here.
        // Afterwards the container goes first, and a coroutine resumed later could reach a
        // controller that no longer exists.
        parts->drain();
        cart->drain();
        settle();
        core::Telemetry::install(nullptr);
    }

    // The controller with its default load answered by `first`.
    std::shared_ptr<PartsController> started(domain::PartsPage first = page({1, 2}, 2)) {
        // Reading the provider makes the controller, and its first load must be held by the time
        // front() is called. The lists are cleared at the end so a test sees only what its own
        // actions add.
        auto c = container.read(partsProvider);
        settle();
        parts->calls.front().held->give(core::Ok(first));
        settle();
        parts->calls.clear();
        sink->events.clear();
        return c;
    }

    std::shared_ptr<FakeParts> parts = std::make_shared<FakeParts>();
    std::shared_ptr<FakeCart> cart = std::make_shared<FakeCart>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<Recorder> sink = std::make_shared<Recorder>();
    ManualClock clock;
    // Declared last for two reasons: its initializer reads parts and cart, which must exist by
    // then, and it is destroyed first, while the clock its timer points to is still there.
    state::ProviderContainer container;
};

// A search needs two letters and 350 ms of rest. The clock stands at 1000 when "ab" is typed, so
// the load is due at 1350: 349 ms more sends nothing, and the next millisecond sends it.
TEST_F(PartsControllerTest, SearchWaitsForTheTextToRest) {
    auto c = started();
    c->search(u8("a"));
    clock.advance(1000);
    EXPECT_TRUE(parts->calls.empty()) << "one letter is no search";

    c->search(u8("ab"));
    clock.advance(349);
    EXPECT_TRUE(parts->calls.empty());
    clock.advance(1);
    ASSERT_EQ(parts->calls.size(), 1u);
    EXPECT_EQ(parts->calls.front().query.search, u8("ab"));
    parts->calls.front().held->give(core::Ok(page({1}, 1)));
    settle();
    parts->calls.clear();

    // Three texts fall within one wait and only the last counts. It equals the active search, so
    // no load goes out although "abc" was typed in between.
    c->search(u8(" ab "));
    c->search(u8("abc"));
    c->search(u8("ab"));
    clock.advance(1000);
    EXPECT_TRUE(parts->calls.empty()) << "the same search after trimming";

    // The same letter that sent nothing at the start now does something, because "ab" is active
    // and has to be left.
    c->search(u8("a"));
    clock.advance(350);
    ASSERT_EQ(parts->calls.size(), 1u);
    EXPECT_FALSE(parts->calls.front().query.search) << "one letter clears an active search";
}

TEST_F(PartsControllerTest, OnlyTheLatestLoadApplies) {
    auto c = started();
    PartQuery sensors;
    sensors.category = u8("sensors");
    PartQuery boards;
    boards.category = u8("boards");
    // Filters skip the search timer: both loads are already held here, without moving the clock.
    c->applyFilters(sensors);
    c->applyFilters(boards);
    ASSERT_EQ(parts->calls.size(), 2u);
    // Answered in reverse order. The late sensors page with parts 5 and 6 must change neither the
    // list nor the telemetry, so one view is recorded and not two.
    parts->calls[1].held->give(core::Ok(page({7}, 1)));
    settle();
    parts->calls[0].held->give(core::Ok(page({5, 6}, 2)));
    settle();
    EXPECT_EQ(c->state().query.category, u8("boards"));
    ASSERT_EQ(c->state().parts.size(), 1);
    EXPECT_EQ(c->state().parts[0].id, 7);
    EXPECT_EQ(sink->names(), QStringList{"parts.list.viewed"});

    // Same filters on another page: nothing.
    PartQuery again = boards;
    again.page = 3;
    c->applyFilters(again);
    EXPECT_EQ(parts->calls.size(), 2u);
}

TEST_F(PartsControllerTest, ZeroResultsOfAFilteredQueryAreRecordedTwice) {
    auto c = started();
    PartQuery q;
    q.search = u8("ab");
    q.category = u8("engine");
    q.brands = {u8("orion"), u8("nova")};
    q.inStockOnly = true;
    q.sort = PartSort::cheap;
    c->applyFilters(q);
    parts->calls.front().held->give(core::Ok(page({}, 0)));
    settle();
    ASSERT_EQ(sink->names(), (QStringList{"parts.list.viewed", "parts.zero_results"}));
    // Brands are reported as a number, 2 for orion and nova, and not by name. ordered_json
    // compares its keys in order, so the order of the props is checked as well.
    const auto expected = nlohmann::ordered_json::parse(
        R"({"page":1,"result_count":0,"q":"ab","category":"engine","brands":2,"stock":true,)"
        R"("sort":"cheap"})");
    EXPECT_EQ(sink->events[0].props, expected);
    EXPECT_EQ(sink->events[1].props, expected);
    EXPECT_TRUE(c->state().isEmpty());

    // The unfiltered query with no parts records only the view.
    sink->events.clear();
    parts->calls.clear();
    // Only the sort survives the clearing, and a sort is no filter, so an empty result no longer
    // adds parts.zero_results. A second clear finds nothing to change and sends no load.
    c->clearFilters();
    ASSERT_EQ(parts->calls.size(), 1u);
    EXPECT_EQ(parts->calls.front().query.sort, PartSort::cheap) << "the sort is kept";
    parts->calls.front().held->give(core::Ok(page({}, 0)));
    settle();
    EXPECT_EQ(sink->names(), QStringList{"parts.list.viewed"});
    parts->calls.clear();
    c->clearFilters();
    EXPECT_TRUE(parts->calls.empty());
}

// Two adds overlap and are answered in reverse. The count goes from 3 to 4 at the first tap, to 6
// when the answer for b brings the count from the repository, and to 5 when the add of a fails and
// takes back its own one.
TEST_F(PartsControllerTest, CartCountIsOptimisticAndTakenBack) {
    // Set before started(), which reads it. The fake gives the item count at once, so the 3 shows
    // without an answer from the test.
    cart->count = 3;
    auto c = started();
    EXPECT_EQ(c->state().cartCount, 3);
    const auto a = part(1);
    const auto b = part(2);
    c->addToCart(a);
    EXPECT_EQ(c->state().cartCount, 4);
    EXPECT_TRUE(c->state().adding.contains(1));
    c->addToCart(a);
    EXPECT_EQ(cart->adds, QList<qint64>{1}) << "a second add of the part sends nothing";
    c->addToCart(b);
    cart->held[1]->give(core::Ok(domain::CartWrite{6, 1}));
    settle();
    EXPECT_EQ(c->state().cartCount, 6);
    cart->held[0]->give(core::Err{failure()});
    settle();
    EXPECT_EQ(c->state().cartCount, 5);
    EXPECT_TRUE(c->state().adding.isEmpty());
    EXPECT_TRUE(c->state().actionFailure);
    EXPECT_EQ(sink->names(), QStringList{"cart.item.added"}) << "only the Ok add";

    sink->events.clear();
    c->addToCart(a);
    EXPECT_FALSE(c->state().actionFailure) << "a new action clears the last failure";
    // Answered slots stay in the queue, so the third write is found at index 2.
    cart->held[2]->give(core::Ok(domain::CartWrite{7, 1}));
    settle();
    EXPECT_EQ(c->state().cartCount, 7);
    EXPECT_EQ(c->state().notice, u8("به سبد اضافه شد"));
    ASSERT_EQ(sink->events.size(), 1);
    EXPECT_EQ(sink->events[0].props,
              nlohmann::ordered_json::parse(R"({"type":"part","id":1,"qty":1,"source":"list"})"));

    c->addToCart(part(9, false));
    EXPECT_EQ(cart->adds.size(), 3) << "a part that cannot be bought is not added";
    c->noticeShown();
    EXPECT_FALSE(c->state().notice);
}

// A request goes out only for a part that cannot be bought and whose stock is known. The first two
// calls each miss one of these conditions.
TEST_F(PartsControllerTest, RestockRequestsAreGuardedAndCanBeAskedAgain) {
    auto c = started();
    c->requestRestock(part(1, true));
    c->requestRestock(part(2, false, PartStockState::unknown));
    EXPECT_TRUE(parts->restocks.isEmpty());

    const auto out = part(3, false, PartStockState::outOfStock);
    c->requestRestock(out);
    c->requestRestock(out);
    EXPECT_EQ(parts->restocks, QList<qint64>{3});
    EXPECT_TRUE(c->state().requested.contains(3));
    // A failure takes the id out of the requested set again, which is what lets the same part be
    // asked for a second time below.
    parts->restockHeld[0]->give(core::Err{failure()});
    settle();
    EXPECT_FALSE(c->state().requested.contains(3));
    EXPECT_TRUE(c->state().actionFailure);

    c->requestRestock(out);
    parts->restockHeld[1]->give(core::Ok());
    settle();
    EXPECT_TRUE(c->state().requested.contains(3));
    EXPECT_EQ(c->state().notice, u8("درخواست شما ثبت شد"));
}

TEST_F(PartsControllerTest, NextPagesAppendAndFailuresKeepTheList) {
    // Two of five parts on the first of three pages, so there is a next page to ask for.
    auto c = started(page({1, 2}, 5, 3));
    c->loadMore();
    c->loadMore();
    ASSERT_EQ(parts->calls.size(), 1u) << "one next page at a time";
    EXPECT_EQ(parts->calls.front().query.page, 2);
    // A failed next page must leave the page number at 1. Had it moved on, the next loadMore()
    // would skip page 2 and its parts.
    parts->calls.front().held->give(core::Err{failure()});
    settle();
    EXPECT_EQ(c->state().parts.size(), 2);
    EXPECT_TRUE(c->state().failure);
    EXPECT_EQ(c->state().query.page, 1);

    parts->calls.clear();
    c->loadMore();
    parts->calls.front().held->give(core::Ok(page({3, 4}, 5, 3)));
    settle();
    EXPECT_EQ(c->state().parts.size(), 4);
    EXPECT_FALSE(c->state().failure);
    EXPECT_EQ(c->state().query.page, 2);
    EXPECT_TRUE(sink->events.isEmpty()) << "paging records nothing";

    // A filter change while a page loads drops that page.
    parts->calls.clear();
    c->loadMore();
    PartQuery stock;
    stock.inStockOnly = true;
    c->applyFilters(stock);
    // Index 1 is the first page of the new filter and index 0 the older next page. The filter's
    // load fails first, then part 5 arrives late and must not be added to the emptied list.
    parts->calls[1].held->give(core::Err{failure()});
    settle();
    parts->calls[0].held->give(core::Ok(page({5}, 5, 3)));
    settle();
    EXPECT_TRUE(c->state().parts.isEmpty()) << "a failed first page empties the list";
    EXPECT_EQ(c->state().total, 5) << "and keeps the totals";
    EXPECT_EQ(c->state().facets.priceMax, 9000);

    parts->calls.clear();
    // The retry brings a result of a single page, so the loadMore() after it has nothing to ask
    // for.
    c->retry();
    parts->calls.front().held->give(core::Ok(page({6}, 1)));
    settle();
    parts->calls.clear();
    c->loadMore();
    EXPECT_TRUE(parts->calls.empty()) << "the last page has no next";
}

TEST(PartsCopyTest, Texts) {
    EXPECT_EQ(PartsCopy::filtersLabel(0), u8("فیلترها"));
    EXPECT_EQ(PartsCopy::filtersLabel(3), u8("فیلترها، ۳ فیلتر فعال"));
    EXPECT_EQ(PartsCopy::galleryPage(3, 12), u8("۳ تصویر از ۱۲"));
    EXPECT_EQ(PartsCopy::filterOption(12, true, u8("حسگرها")),
              u8("حسگرها، ۱۲ مورد، انتخاب‌شده"));
    // Below 1000 the label stays in grams. From there it turns to kilograms with two decimals at
    // most and no trailing zeros: 1234 gives ۱٫۲۳ and 2000 gives ۲.
    const struct {
        int grams;
        const char* label;
    } weights[] = {
        {999, "۹۹۹ گرم"}, {1500, "۱٫۵ کیلوگرم"}, {2000, "۲ کیلوگرم"}, {1234, "۱٫۲۳ کیلوگرم"}};
    for (const auto& w : weights) {
        EXPECT_EQ(PartsCopy::weightLabel(w.grams), u8(w.label)) << w.grams;
    }
    // The part is in stock but cannot be bought, and the label calls it unavailable. The 2 in the
    // name stays Latin because the fake writes it into the name, while the price is formatted by
    // the label.
    EXPECT_EQ(PartsCopy::tileLabel(part(2, false)), u8("قطعه 2، ۲٬۰۰۰ تومان، ناموجود"));
}

class PartDetailTest : public PartsControllerTest {
protected:
    // Kept while the test runs, as a page would keep it.
    std::shared_ptr<PartDetailController> watched(const QString& sku) {
        subscriptions.push_back(container.listen(partDetailProvider(sku), [](const auto&) {}));
        return container.read(partDetailProvider(sku));
    }
    // One entry per watched() call. As members of the derived class they are destroyed before the
    // container they came from.
    std::vector<state::Subscription> subscriptions;
    std::shared_ptr<PartDetailController> opened(domain::PartSummary summary) {
        domain::PartDetail d;
        d.summary = summary;
        // Must be set before the controller is made, because the fake copies it at the moment of
        // the call. It stays in force for later calls until a test changes it.
        parts->autoDetail = core::Ok(d);
        auto c = watched(summary.sku);
        settle();
        return c;
    }
};

TEST_F(PartDetailTest, AddsAgainAndAgain) {
    auto c = opened(part(4));
    ASSERT_TRUE(c->state().part);
    EXPECT_EQ(sink->names(), QStringList{"parts.item.viewed"});
    sink->events.clear();
    c->addToCart();
    c->addToCart();
    EXPECT_EQ(cart->adds.size(), 1) << "one write at a time";
    EXPECT_TRUE(c->state().isWriting);
    cart->held[0]->give(core::Ok(domain::CartWrite{1, 1}));
    settle();
    EXPECT_TRUE(c->state().addedToCart);
    EXPECT_EQ(c->state().notice, u8("به سبد اضافه شد"));
    EXPECT_EQ(sink->events[0].props,
              nlohmann::ordered_json::parse(R"({"type":"part","id":4,"qty":1,"source":"detail"})"));
    c->noticeShown();
    // Having been added once does not block another add; only a write under way does.
    c->addToCart();
    cart->held[1]->give(core::Err{failure()});
    settle();
    EXPECT_TRUE(c->state().addedToCart) << "never set back";
    EXPECT_TRUE(c->state().actionFailure);
    EXPECT_FALSE(c->state().isWriting);
}

TEST_F(PartDetailTest, RestockAndLoadFailures) {
    auto unknown = opened(part(5, false, PartStockState::unknown));
    unknown->requestRestock();
    EXPECT_TRUE(parts->restocks.isEmpty());
    unknown->addToCart();
    EXPECT_TRUE(cart->adds.isEmpty());

    // Low stock that cannot be bought may be asked for, unlike the unknown stock above.
    auto c = opened(part(6, false, PartStockState::low));
    c->requestRestock();
    EXPECT_TRUE(c->state().requested);
    parts->restockHeld[0]->give(core::Err{failure()});
    settle();
    EXPECT_FALSE(c->state().requested) << "a failed request can be asked again";
    c->requestRestock();
    EXPECT_EQ(parts->restocks.size(), 2);

    parts->autoDetail = core::Err{failure()};
    auto missing = watched(u8("NONE"));
    settle();
    EXPECT_FALSE(missing->state().part);
    ASSERT_TRUE(missing->state().failure);
    // With no answer queued the refresh stays held, so the next check sees the state before any
    // result. The fixture's destructor answers the call later.
    parts->autoDetail.reset();
    missing->refresh();
    EXPECT_FALSE(missing->state().failure) << "a retry clears the failure at once";
}

} // namespace
