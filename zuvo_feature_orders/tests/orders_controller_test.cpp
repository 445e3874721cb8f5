/*
 * Tests the order list, the order detail and the mapping to rows, steps and labels against a
 * repository with queued answers. Each controller test fills the queues, reads a controller from
 * its provider and lets the event loop run until the answer is in. To look at a state in
 * mid-request, a test sets `hold`, starts the call, checks, then opens the gate. The fixture for
 * one order extends the list's, so both use one repository and container, and a cancellation's
 * effect on the list can be seen. The mapping tests build their states by hand.
 */
#include "zuvo_feature_orders/src/order_controller.h"
#include "zuvo_feature_orders/src/order_page.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_orders/src/orders_rows.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace zuvo::feature::orders;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::core::Result;
using zuvo::domain::EnumLabels;
using zuvo::domain::Order;
using zuvo::domain::OrderEvent;
using zuvo::domain::OrdersPage;
using zuvo::domain::OrderStatus;
using zuvo::domain::OrderSummary;
using zuvo::state::ProviderContainer;

// Answers in turn; while `hold` is set each answer waits for the gate.
class FakeOrders final : public zuvo::data::OrderRepository {
public:
    std::deque<Result<OrdersPage>> pages;
    std::deque<Result<Order>> orders_;
    std::deque<Result<Order>> cancels;
    QList<int> pagesAsked;
    int orderCalls = 0;
    int cancelCalls = 0;
    bool hold = false;
    zuvo::testing::Gate gate;

    zuvo::data::Outcome<OrdersPage> orders(int page) override {
        pagesAsked.append(page);
        // The answer is taken when the call is made, before any wait. A test that refills the
        // queue while a call is held therefore changes later calls, not the held one. `order` and
        // `cancel` work the same way.
        auto answer = next(pages);
        co_await wait();
        co_return answer;
    }
    zuvo::data::Outcome<Order> order(QString) override {
        ++orderCalls;
        auto answer = next(orders_);
        co_await wait();
        co_return answer;
    }
    // No test here places an order, so this fails at once and ignores both the queues and the
    // gate.
    zuvo::data::Outcome<Order> place(zuvo::domain::OrderDraft) override {
        co_return Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<Order> cancel(QString) override {
        ++cancelCalls;
        auto answer = next(cancels);
        co_await wait();
        co_return answer;
    }

private:
    // Gives the front answer and drops it unless it is the last one, which stays for all further
    // calls: a queue of a, b answers a, b, b. An empty queue gives the unknown failure, as `front`
    // on an empty deque is undefined.
    template <class T> static Result<T> next(std::deque<Result<T>>& answers) {
        if (answers.empty()) {
            return Err{zuvo::core::sharedUnknownFailure()};
        }
        // Copied, since `pop_front` destroys the element a reference would point to.
        auto answer = answers.front();
        if (answers.size() > 1) {
            answers.pop_front();
        }
        return answer;
    }
    QCoro::Task<> wait() {
        // `hold` is looked at once per call. Clearing it later does not free a call already
        // waiting; opening the gate does.
        if (hold) {
            co_await gate.wait();
        }
    }
};

using zuvo::testing::settle;

OrderSummary summary(const QString& number, OrderStatus status = OrderStatus::paid) {
    OrderSummary s;
    s.number = number;
    s.status = status;
    return s;
}

OrdersPage page(int current, int last, int total, QStringList numbers) {
    OrdersPage p;
    p.currentPage = current;
    p.lastPage = last;
    p.total = total;
    for (const QString& n : numbers) {
        p.items.append(summary(n));
    }
    return p;
}

QStringList numbers(const OrdersState& s) {
    QStringList out;
    for (const OrderSummary& o : s.page.items) {
        out.append(o.number);
    }
    return out;
}

class OrdersStateTest : public ::testing::Test {
protected:
    OrdersStateTest()
        : repo(std::make_shared<FakeOrders>()),
          container({orderRepositoryProvider.overrideWithValue(repo)}) {}

    std::shared_ptr<OrdersController> orders() { return container.read(ordersProvider); }
    Result<OrdersPage> ok(OrdersPage p) { return Ok{std::move(p)}; }

    // Declared before the container because members are initialised in this order, and the
    // container's override takes the finished repository.
    std::shared_ptr<FakeOrders> repo;
    ProviderContainer container;
};

TEST_F(OrdersStateTest, FirstReadLoadsTheFirstPageOrKeepsItsFailure) {
    repo->pages = {ok(page(1, 3, 25, {"A", "B"}))};
    // Reading the provider is what starts the first load; the test calls no refresh before it
    // expects page 1 to be asked.
    auto list = orders();
    EXPECT_TRUE(list->state().isLoading);
    settle();
    EXPECT_EQ(repo->pagesAsked, QList<int>{1});
    EXPECT_EQ(numbers(list->state()), (QStringList{"A", "B"}));
    EXPECT_FALSE(list->state().isLoading);
    EXPECT_TRUE(list->state().hasMore());

    const auto gone = zuvo::core::NotFound::make();
    repo->pages = {Err{gone}};
    zuvo::testing::waitFor(list->refresh());
    EXPECT_TRUE(list->state().page.items.isEmpty());
    // Compares pointers, so the state must hold the very failure the repository gave, not one of
    // the same kind.
    EXPECT_EQ(list->state().failure, gone);
    EXPECT_FALSE(list->state().isEmpty()) << "a failure is not the empty state";
}

TEST_F(OrdersStateTest, RefreshShowsLoadingWithoutRowsUntilTheAnswer) {
    repo->pages = {ok(page(1, 1, 1, {"A"}))};
    auto list = orders();
    settle();
    // Set after the first load has settled, so that the refresh alone is caught at the gate with
    // its loading state in view.
    repo->hold = true;
    auto refreshing = list->refresh();
    EXPECT_TRUE(list->state().isLoading);
    EXPECT_TRUE(list->state().page.items.isEmpty());
    repo->gate.open();
    settle();
    EXPECT_EQ(numbers(list->state()), QStringList{"A"});
}

TEST_F(OrdersStateTest, LoadMoreAppendsTheNextPageOnceAtATime) {
    // The total rises from 25 to 26 between the pages, so the check further down can tell which
    // page the paging numbers were taken from.
    repo->pages = {ok(page(1, 3, 25, {"A", "B"})), ok(page(2, 3, 26, {"C"}))};
    auto list = orders();
    settle();
    QAbstractItemModel* rows = list->rows();
    // Both spies start after the first page is in, so they count what the append does and not the
    // initial fill.
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    repo->hold = true;
    auto first = list->loadMore();
    EXPECT_TRUE(list->state().isLoadingMore);
    auto second = list->loadMore();
    EXPECT_EQ(repo->pagesAsked, (QList<int>{1, 2})) << "a second loadMore in flight asks nothing";
    repo->gate.open();
    settle();
    EXPECT_EQ(numbers(list->state()), (QStringList{"A", "B", "C"}));
    // The next page is one row more in the list's model, the rows held stay as they are.
    ASSERT_EQ(inserted.size(), 1);
    // Argument 1 of `rowsInserted` is the first new row. A and B hold rows 0 and 1, so C comes in
    // at 2; a reset of the whole model would lose the view's place.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(list->state().page.currentPage, 2);
    EXPECT_EQ(list->state().total(), 26) << "the paging numbers come from the newest page";
    EXPECT_FALSE(list->state().isLoadingMore);
}

TEST_F(OrdersStateTest, LoadMoreDoesNothingOnTheLastPageAndAFailureKeepsTheRows) {
    repo->pages = {ok(page(1, 1, 2, {"A", "B"}))};
    auto list = orders();
    settle();
    zuvo::testing::waitFor(list->loadMore());
    EXPECT_EQ(repo->pagesAsked, QList<int>{1});

    // The refresh takes the page 1 of 3, which makes a further page possible again; `loadMore`
    // then takes the failure left in the queue.
    repo->pages = {ok(page(1, 3, 25, {"A", "B"})), Err{zuvo::core::NoConnectivity::make()}};
    zuvo::testing::waitFor(list->refresh());
    zuvo::testing::waitFor(list->loadMore());
    EXPECT_EQ(numbers(list->state()), (QStringList{"A", "B"}));
    EXPECT_EQ(list->state().page.currentPage, 1);
    EXPECT_EQ(list->state().total(), 25);
    EXPECT_EQ(list->state().failure, nullptr) << "a further page's failure is not shown";
    EXPECT_FALSE(list->state().isLoadingMore);
}

TEST_F(OrdersStateTest, RowsCarryWhatTheListShows) {
    OrdersPage p = page(1, 1, 2, {"ZV-1", "ZV-2"});
    // One order awaits payment and one is cancelled, so `needsPayment` has to follow the status of
    // its own row.
    p.items[0].status = OrderStatus::awaitingPayment;
    p.items[0].itemCount = 3;
    p.items[0].grandTotal = 3335000;
    p.items[1].status = OrderStatus::cancelled;
    OrdersState s;
    s.page = p;
    s.isLoading = false;
    const auto rows = orderRows(s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].status, int(OrderStatus::awaitingPayment));
    EXPECT_TRUE(rows[0].needsPayment);
    EXPECT_EQ(rows[0].itemCount, 3);
    EXPECT_EQ(rows[0].grandTotal, 3335000);
    EXPECT_FALSE(rows[1].needsPayment);
}

Order order(const QString& number, OrderStatus status, bool canCancel,
            QList<OrderEvent> events = {}) {
    Order o;
    o.summary = summary(number, status);
    o.summary.canCancel = canCancel;
    o.events = std::move(events);
    return o;
}

class OrderStateTest : public OrdersStateTest {
protected:
    // Loaded and watched, as the detail page holds it.
    std::shared_ptr<OrderController> open(Order loaded) {
        repo->orders_ = {Result<Order>(Ok{std::move(loaded)})};
        // The new subscription is made before the assignment drops the former one, so a second
        // `open` in a test leaves no moment without a listener on this id.
        watching = container.listen(orderProvider("ZV-1"), [](const auto&) {});
        auto controller = container.read(orderProvider("ZV-1"));
        settle();
        return controller;
    }
    zuvo::state::Subscription watching;
};

TEST_F(OrderStateTest, CancelAsksOnlyForALoadedCancellableOrderOnceAtATime) {
    auto refused = open(order("ZV-1", OrderStatus::paid, false));
    zuvo::testing::waitFor(refused->cancel());
    EXPECT_EQ(repo->cancelCalls, 0);

    auto detail = open(order("ZV-1", OrderStatus::awaitingPayment, true));
    // Makes sure the order queued by the second `open` is the one loaded, even when the id's
    // controller is still the one from the first. Otherwise the cancel could again be turned down
    // as not allowed.
    zuvo::testing::waitFor(detail->refresh());
    repo->cancels = {Result<Order>(Ok{order("ZV-1", OrderStatus::cancelled, false)})};
    repo->hold = true;
    auto first = detail->cancel();
    EXPECT_TRUE(detail->state().isCancelling);
    EXPECT_TRUE(detail->state().hasOrder());
    auto second = detail->cancel();
    // The repository counts a call before it waits, so this already holds with the gate shut.
    EXPECT_EQ(repo->cancelCalls, 1);
    repo->gate.open();
    settle();
    EXPECT_EQ(detail->state().order->summary.status, OrderStatus::cancelled);
    EXPECT_FALSE(detail->state().isCancelling);
}

TEST_F(OrderStateTest, ACancelledOrderMakesTheListLoadAgain) {
    repo->pages = {Result<OrdersPage>(Ok{page(1, 1, 1, {"ZV-1"})})};
    // Holding the old controller keeps its address in use, so the comparison of pointers below
    // cannot match a new controller placed at the same address.
    auto before = orders();
    settle();
    auto detail = open(order("ZV-1", OrderStatus::awaitingPayment, true));
    repo->cancels = {Result<Order>(Ok{order("ZV-1", OrderStatus::cancelled, false)})};
    zuvo::testing::waitFor(detail->cancel());
    auto after = orders();
    EXPECT_NE(after.get(), before.get());
    settle();
    // The second 1 is the new controller loading its own first page; the cancel itself asks for no
    // page.
    EXPECT_EQ(repo->pagesAsked, (QList<int>{1, 1}));
}

TEST_F(OrderStateTest, AFailedCancelKeepsTheOrderAndItsNoticeIsShownOnce) {
    auto detail = open(order("ZV-1", OrderStatus::awaitingPayment, true));
    const auto refused = zuvo::core::Forbidden::make();
    repo->cancels = {Result<Order>(Err{refused})};
    zuvo::testing::waitFor(detail->cancel());
    EXPECT_EQ(detail->state().notice, refused);
    EXPECT_EQ(detail->state().number(), "ZV-1");
    EXPECT_FALSE(detail->state().isCancelling);
    int published = 0;
    // Connected after the failed cancel has been published, so it counts the two `noticeShown`
    // calls alone. The first clears the notice and publishes; the second finds nothing to clear
    // and stays silent.
    QObject::connect(detail.get(), &OrderController::stateChanged, [&] { ++published; });
    detail->noticeShown();
    EXPECT_EQ(detail->state().notice, nullptr);
    EXPECT_TRUE(detail->state().hasOrder());
    detail->noticeShown();
    EXPECT_EQ(published, 1);
}

TEST_F(OrderStateTest, AReloadDropsTheOrderUntilTheAnswerAndAFailureLeavesNone) {
    auto detail = open(order("ZV-1", OrderStatus::paid, false));
    repo->hold = true;
    auto reloading = detail->refresh();
    EXPECT_FALSE(detail->state().hasOrder());
    EXPECT_TRUE(detail->state().isLoading);
    // The held refresh took its answer, the order left in the queue by `open`, when it was called.
    // This failure is therefore for the next refresh.
    repo->orders_ = {Result<Order>(Err{zuvo::core::NotFound::make()})};
    repo->gate.open();
    settle();
    EXPECT_TRUE(detail->state().hasOrder()) << "the answer asked for before the change";
    repo->hold = false;
    zuvo::testing::waitFor(detail->refresh());
    EXPECT_FALSE(detail->state().hasOrder());
    EXPECT_NE(detail->state().failure, nullptr);
}

// Only an accepted cancellation, answered to the order still shown, makes the list load again.
TEST_F(OrderStateTest, ARefusedOrLateCancelLeavesTheList) {
    repo->pages = {Result<OrdersPage>(Ok{page(1, 1, 1, {"ZV-1"})})};
    auto list = orders();
    settle();
    auto refused = open(order("ZV-1", OrderStatus::awaitingPayment, true));
    repo->cancels = {Result<Order>(Err{zuvo::core::Forbidden::make()})};
    zuvo::testing::waitFor(refused->cancel());
    EXPECT_EQ(orders().get(), list.get()) << "a refusal";

    auto late = open(order("ZV-1", OrderStatus::awaitingPayment, true));
    repo->cancels = {Result<Order>(Ok{order("ZV-1", OrderStatus::cancelled, false)})};
    repo->hold = true;
    auto cancelling = late->cancel();
    // Lets the controller go while its cancel is still at the gate. `late` keeps the object alive,
    // so the test can see that the answer changed nothing: `isCancelling` stays true because no
    // later state was published.
    container.invalidate(orderProvider("ZV-1"));
    repo->gate.open();
    settle();
    EXPECT_TRUE(late->state().isCancelling) << "an answer to an order let go is dropped";
    EXPECT_EQ(orders().get(), list.get()) << "a late answer";
    // A reloaded list would have asked for page 1 a second time.
    EXPECT_EQ(repo->pagesAsked, (QList<int>{1}));
}

// The page tells a refused cancellation in the snack once, and the state forgets it.
TEST_F(OrderStateTest, TheOrderPageAnnouncesAFailedCancelOnce) {
    repo->orders_ = {Result<Order>(Ok{order("ZV-1", OrderStatus::awaitingPayment, true)})};
    const auto refused = zuvo::core::Forbidden::make();
    repo->cancels = {Result<Order>(Err{refused})};
    zuvo::testing::FakePageHost host{&container};
    host.params.insert("number", "ZV-1");
    OrderPage page(host);
    settle();
    ASSERT_TRUE(page.order().hasOrder);
    EXPECT_TRUE(page.order().canCancel);
    auto* snack = container.read(zuvo::ui::snackQueueProvider);
    page.cancel();
    settle();
    EXPECT_EQ(repo->cancelCalls, 1);
    EXPECT_EQ(snack->text(), refused->message());
    // The refusal is the text on show and none is queued behind it, so it was told once. The page
    // has also cleared the notice itself, without a call from the test.
    EXPECT_EQ(snack->waiting(), 0);
    EXPECT_EQ(page.controller()->state().notice, nullptr);
    EXPECT_TRUE(page.order().hasOrder) << "the order stays";

    // Later changes of the state tell nothing more.
    page.retry();
    settle();
    EXPECT_EQ(snack->waiting(), 0);
}

const QDateTime t1 = QDateTime::fromString("2026-12-02T08:32:00Z", Qt::ISODate);
const QDateTime t2 = QDateTime::fromString("2026-12-05T09:00:00Z", Qt::ISODate);
const QDateTime t3 = QDateTime::fromString("2026-12-06T09:00:00Z", Qt::ISODate);

// "label reached time" per step, the time as an ISO text or "-".
QStringList stepsOf(const OrderState& s) {
    QStringList out;
    for (const auto& step : orderSteps(s)) {
        // A step reached at a known time reads as label, plus and time; one reached without a time
        // ends at the plus, and one not reached ends at the minus.
        out.append(step.label + (step.reached ? " +" : " -") +
                   (step.timed ? " " + step.at.toString(Qt::ISODate) : QString()));
    }
    return out;
}

TEST(OrderTimelineRows, StepsComeFromTheTimelineAndTheStatus) {
    const QString at1 = t1.toString(Qt::ISODate);
    OrderState shipped;
    // Paid is the only event, so it alone carries a time. Processing and shipped count as reached
    // through the order's status, while delivered lies beyond it.
    shipped.order = order("A", OrderStatus::shipped, false, {{OrderStatus::paid, t1, {}}});
    EXPECT_EQ(stepsOf(shipped),
              (QStringList{"پرداخت شد + " + at1, "در حال آماده‌سازی +",
                           "ارسال شد +", "تحویل شد -"}));
    OrderState pending;
    // The status alone reaches no step here, yet the paid event still marks its own step. Either
    // source is enough.
    pending.order = order("B", OrderStatus::pending, false, {{OrderStatus::paid, t1, {}}});
    EXPECT_EQ(stepsOf(pending),
              (QStringList{"پرداخت شد + " + at1, "در حال آماده‌سازی -",
                           "ارسال شد -", "تحویل شد -"}));
    EXPECT_FALSE(orderFace(pending).reversal.reversed);

    OrderState reversed;
    // The status still says paid, so the reversal has to come from the events. Of the two, the
    // refund is shown: it is both the later in time and the last in the list.
    reversed.order = order("C", OrderStatus::paid, false,
                           {{OrderStatus::paid, t1, {}},
                            {OrderStatus::cancelled, t2, {}},
                            {OrderStatus::refunded, t3, QString("بازگشت به کیف پول")}});
    const OrderReversalFace last = orderFace(reversed).reversal;
    EXPECT_TRUE(last.reversed);
    EXPECT_EQ(last.status, int(OrderStatus::refunded));
    EXPECT_EQ(last.at, t3);
    EXPECT_EQ(last.note, "بازگشت به کیف پول");
}

TEST(OrderStatusLabels, TheTableFirstThenTheFixedTextsOfTheFourSteps) {
    EnumLabels table;
    // The table covers just paid and refunded, which leaves the other statuses to the fixed texts
    // or to none.
    table.groups.insert("order_status", {{"paid", "پرداخت‌شده"},
                                         {"refunded", "بازپرداخت‌شده"}});
    const OrderLabels empty;
    const OrderLabels service(table);

    struct Case {
        OrderStatus status;
        QString fromEmpty;
        QString fromTable;
    };
    // Paid has both texts and the table's wins. Processing, shipped and delivered fall back to
    // their fixed text, and refunded has a text only with the table. Pending, awaiting payment,
    // cancelled and unknown have neither and give an empty badge.
    const Case cases[] = {
        {OrderStatus::paid, "پرداخت شد", "پرداخت‌شده"},
        {OrderStatus::processing, "در حال آماده‌سازی",
         "در حال آماده‌سازی"},
        {OrderStatus::shipped, "ارسال شد", "ارسال شد"},
        {OrderStatus::delivered, "تحویل شد", "تحویل شد"},
        {OrderStatus::pending, "", ""},
        {OrderStatus::awaitingPayment, "", ""},
        {OrderStatus::cancelled, "", ""},
        {OrderStatus::refunded, "", "بازپرداخت‌شده"},
        {OrderStatus::unknown, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(empty.badge(int(c.status)), c.fromEmpty) << int(c.status);
        EXPECT_EQ(service.badge(int(c.status)), c.fromTable) << int(c.status);
    }
    // A reversal has no fixed text.
    EXPECT_EQ(empty.reversal(int(OrderStatus::refunded)), "");
    EXPECT_EQ(service.reversal(int(OrderStatus::refunded)), "بازپرداخت‌شده");
    // Cancelled is missing from the table too, so even the filled labels answer with empty text.
    EXPECT_EQ(service.reversal(int(OrderStatus::cancelled)), "");
    // Asked of the labels without a table, so the tint comes from the status alone; an unknown
    // status is tinted as waiting.
    EXPECT_EQ(empty.tint(int(OrderStatus::refunded)), "reversed");
    EXPECT_EQ(empty.tint(int(OrderStatus::unknown)), "waiting");
}

} // namespace
