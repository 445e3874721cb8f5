/*
 * Renders the order list and the single-order page from hand-built state, then checks what a
 * shopper would read, see and press. Builder functions make the domain data; the fixture turns a
 * state into rows and status values with the module's own functions and loads the matching QML
 * view with them as properties. The tests then look items up by name. No controller runs here, so
 * a change of data is shown by building another state and loading the view again.
 */
#include "zuvo_feature_orders/src/order_controller.h"
#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_orders/src/orders_rows.h"
#include "zuvo_feature_orders/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace zuvo::feature::orders;
using zuvo::domain::EnumLabels;
using zuvo::domain::Order;
using zuvo::domain::OrderStatus;
using zuvo::domain::OrderSummary;
using zuvo::testing::findItem;
using zuvo::testing::u8;

// The trailing Z in the inputs makes these UTC values, and the screens are expected to show them
// 3:30 later: 08:32Z reads as 12:02. A string that is not ISO yields an invalid QDateTime and no
// error.
QDateTime at(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The service's table as the demo holds it.
OrderLabels demoLabels() {
    // One entry for each of the eight statuses the tests use. Passing a default OrderLabels
    // instead is how a test shows the screens without the table.
    EnumLabels table;
    table.groups.insert(u8("order_status"),
                        {{u8("pending"), u8("در انتظار بررسی")},
                         {u8("awaiting_payment"), u8("در انتظار پرداخت")},
                         {u8("paid"), u8("پرداخت شد")},
                         {u8("processing"), u8("در حال آماده‌سازی")},
                         {u8("shipped"), u8("ارسال شد")},
                         {u8("delivered"), u8("تحویل شد")},
                         {u8("cancelled"), u8("لغوشده")},
                         {u8("refunded"), u8("بازپرداخت‌شده")}});
    return OrderLabels(table);
}

OrderSummary summary(const QString& number, OrderStatus status, const char* placed, int items,
                     qint64 total) {
    OrderSummary s;
    s.number = number;
    s.status = status;
    s.placedAt = at(placed);
    s.itemCount = items;
    s.grandTotal = total;
    return s;
}

// Ten rows of the 25: every status among them.
OrdersState tenOfTwentyFive() {
    // The position decides the order number, since row i is ZV-(2041 - i): index 1, awaiting
    // payment, is ZV-2040, index 4, pending, is ZV-2037, and index 5, cancelled, is ZV-2036. The
    // tests look rows up by these numbers, so reordering the array changes what they check.
    const OrderStatus statuses[] = {OrderStatus::shipped,   OrderStatus::awaitingPayment,
                                    OrderStatus::delivered, OrderStatus::refunded,
                                    OrderStatus::pending,   OrderStatus::cancelled,
                                    OrderStatus::paid,      OrderStatus::processing,
                                    OrderStatus::delivered, OrderStatus::delivered};
    OrdersState s;
    s.isLoading = false;
    s.page.currentPage = 1;
    s.page.lastPage = 3;
    s.page.total = 25;
    for (int i = 0; i < 10; ++i) {
        s.page.items.append(summary(u8("ZV-") + QString::number(2041 - i), statuses[i],
                                    "2026-12-02T08:30:00Z", i == 0 ? 3 : 1 + i % 3,
                                    i == 0 ? 3335000 : 450000 + 10000 * i));
    }
    return s;
}

// The amounts agree with each other: 2 x 320000 + 1 x 2650000 = 3290000 for the items, and 45000
// for shipping brings the grand total to 3335000. Change one and the others must follow, as the
// detail test reads the line, shipping and payable amounts.
Order shippedOrder() {
    Order o;
    o.summary = summary(u8("ZV-2041"), OrderStatus::shipped, "2026-12-02T08:30:00Z", 3, 3335000);
    o.summary.itemsSubtotal = 3290000;
    o.summary.shippingTotal = 45000;
    o.summary.hasPhysical = true;
    o.lines = {{u8("ماژول رله ۴ کانال"), 320000, 2, 640000},
               {u8("خانهٔ هوشمند با ESP32"), 2650000, 1, 2650000}};
    // The first event, pending, has no step on the timeline, which starts at paid. There is no
    // delivered event, so the fourth step stays without a time.
    o.events = {{OrderStatus::pending, at("2026-12-02T08:30:00Z"), {}},
                {OrderStatus::paid, at("2026-12-02T08:32:00Z"), {}},
                {OrderStatus::processing, at("2026-12-03T06:00:00Z"), {}},
                {OrderStatus::shipped, at("2026-12-04T10:15:00Z"), {}}};
    o.shipment = zuvo::domain::OrderShipment{u8("پست پیشتاز"), u8("TRK-58127734"),
                                             at("2026-12-04T10:15:00Z")};
    o.address = zuvo::domain::OrderAddress{u8("سارا احمدی"), u8("09121234567"),
                                           u8("خیابان ولیعصر، کوچهٔ نسترن، پلاک ۱۸"), u8("تهران"),
                                           u8("تهران")};
    return o;
}

OrderState loaded(Order o) {
    OrderState s;
    s.order = std::move(o);
    s.isLoading = false;
    return s;
}

class OrdersScreens : public zuvo::testing::ScreenTest {
protected:
    OrdersScreens() : ScreenTest({&zuvo::feature::orders::registerQmlModule}) {}

    // The orders module's type `type` with these initial properties, settled.
    QQuickItem* view(const char* type, const QVariantMap& props, QSize size = {1380, 868}) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Orders\n") + type + " {}\n", props,
            size);
        harness.settle();
        return item;
    }
    QQuickItem* list(const OrdersState& s, OrderLabels labels = demoLabels()) {
        rows.set(orderRows(s));
        return view("OrdersDesktopView", {{"status", QVariant::fromValue(ordersStatus(s))},
                                          {"rows", QVariant::fromValue<QObject*>(&rows)},
                                          {"labels", QVariant::fromValue(labels)}});
    }
    QQuickItem* detail(const OrderState& s, OrderLabels labels = demoLabels(),
                       QSize size = {1380, 868}) {
        steps.set(orderSteps(s));
        lines.set(orderLines(s));
        return view("OrderDesktopView",
                    {{"order", QVariant::fromValue(orderFace(s))},
                     {"steps", QVariant::fromValue<QObject*>(&steps)},
                     {"lines", QVariant::fromValue<QObject*>(&lines)},
                     {"labels", QVariant::fromValue(labels)}},
                    size);
    }
    // `name` inside the part named `parent`.
    QQuickItem* in(const QString& parent, const char* name) {
        // Rows and steps repeat the same inner names, so the lookup is narrowed to the parent
        // first. A missing parent or child gives null.
        QQuickItem* p = find(parent);
        return p ? findItem(p, u8(name)) : nullptr;
    }
    // A missing item counts as not shown, so EXPECT_FALSE(shows(...)) passes both for a hidden
    // item and for one that was not created.
    static bool shows(QQuickItem* item) { return item && item->isVisible(); }
    void click(QQuickItem* item) {
        // A failed ASSERT leaves only this function; the test that called click() carries on with
        // its next line.
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }

    zuvo::ui::GadgetListModel<OrderRow> rows;
    zuvo::ui::GadgetListModel<OrderStepRow> steps;
    zuvo::ui::GadgetListModel<OrderLineRow> lines;
    // The testers watch the models through their changes and abort the run when one breaks the
    // item model rules. They are declared after the models, so they are built later and destroyed
    // first.
    QAbstractItemModelTester rowsTester{&rows,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester stepsTester{&steps,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester linesTester{&lines,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(OrdersScreens, TheListNamesTheRowsHeldOfTheTotal) {
    ASSERT_NE(list(tenOfTwentyFive()), nullptr);
    EXPECT_EQ(text("ordersHeading"), u8("۱۰ سفارش از ۲۵"));
    EXPECT_EQ(text(in("orderRow:ZV-2041", "statusLabel")), u8("ارسال شد"));
    EXPECT_EQ(text(in("orderRow:ZV-2041", "orderFacts")), u8("۱۱ آذر ۱۴۰۵  ·  ۳ قلم"));
    EXPECT_EQ(text(in("orderRow:ZV-2041", "orderTotal")), u8("۳٬۳۳۵٬۰۰۰ ت"));
    EXPECT_TRUE(shows(in("orderRow:ZV-2040", "unpaidNotice")));
    EXPECT_TRUE(shows(in("orderRow:ZV-2037", "unpaidNotice"))) << "pending needs payment too";
    EXPECT_FALSE(shows(in("orderRow:ZV-2036", "unpaidNotice"))) << "cancelled";
    EXPECT_TRUE(shows(find(u8("moreOrders"))));
    EXPECT_EQ(find(u8("moreOrders"))->property("label").toString(),
              u8("سفارش‌های بیشتر"));
    harness.shoot(u8("orders"));

    OrdersState more = tenOfTwentyFive();
    more.isLoadingMore = true;
    ASSERT_NE(list(more), nullptr);
    EXPECT_TRUE(find(u8("moreOrders"))->property("busy").toBool());

    // The rows held now equal the total and the page is the last one, so the heading drops the
    // total and the button goes.
    OrdersState all = tenOfTwentyFive();
    all.page.total = 10;
    all.page.currentPage = 3;
    ASSERT_NE(list(all), nullptr);
    EXPECT_EQ(text("ordersHeading"), u8("۱۰ سفارش"));
    EXPECT_FALSE(shows(find(u8("moreOrders"))));
}

// The default labels still have words for paid and shipped. Awaiting payment (ZV-2040), refunded
// (ZV-2038) and cancelled (ZV-2036) have none: the label is hidden rather than showing a raw
// status word, and the dot still marks the row.
TEST_F(OrdersScreens, WithoutTheTableOnlyTheFourStepsHaveLabels) {
    ASSERT_NE(list(tenOfTwentyFive(), OrderLabels()), nullptr);
    EXPECT_EQ(text(in("orderRow:ZV-2035", "statusLabel")), u8("پرداخت شد"));
    EXPECT_EQ(text(in("orderRow:ZV-2041", "statusLabel")), u8("ارسال شد"));
    for (const char* number : {"orderRow:ZV-2040", "orderRow:ZV-2038", "orderRow:ZV-2036"}) {
        EXPECT_FALSE(shows(in(u8(number), "statusLabel"))) << number;
        EXPECT_TRUE(shows(in(u8(number), "statusDot"))) << number;
    }
}

TEST_F(OrdersScreens, NoOrdersIsTheEmptyStateNotAZeroCount) {
    OrdersState none;
    none.isLoading = false;
    ASSERT_NE(list(none), nullptr);
    EXPECT_TRUE(shows(find(u8("ordersEmpty"))));
    EXPECT_FALSE(shows(find(u8("ordersHeading"))));
    harness.shoot(u8("orders-empty"));
}

TEST_F(OrdersScreens, TheDetailShowsTheTimelineShipmentItemsAndTotals) {
    ASSERT_NE(detail(loaded(shippedOrder())), nullptr);
    const char* labels[] = {"پرداخت شد", "در حال آماده‌سازی", "ارسال شد",
                            "تحویل شد"};
    const char* times[] = {"۱۱ آذر ۱۴۰۵ · ۱۲:۰۲", "۱۲ آذر ۱۴۰۵ · ۹:۳۰", "۱۳ آذر ۱۴۰۵ · ۱۳:۴۵"};
    for (int i = 0; i < 4; ++i) {
        const QString step = u8("step") + QString::number(i);
        EXPECT_EQ(text(in(step, "stepLabel")), u8(labels[i]));
        if (i < 3) {
            EXPECT_EQ(text(in(step, "stepTime")), u8(times[i]));
        } else {
            EXPECT_FALSE(shows(in(step, "stepTime"))) << "delivered is not reached";
        }
    }
    EXPECT_EQ(text(in(u8("trackingCode"), "ltrLabel")).mid(1), u8("TRK-58127734"));
    {
        // Right to left: the code starts beside its label, not at the row's far end.
        QQuickItem* label = in(u8("trackingCode"), "trackingCodeLabel");
        QQuickItem* code = in(u8("trackingCode"), "ltrLabel");
        ASSERT_TRUE(label && code);
        // Scene coordinates make the two items comparable. contentWidth gives the right edge of
        // the drawn text, where the item's own width could be larger. That edge must not run into
        // the label and may end at most 16 units to its left.
        const QRectF labelBox = label->mapRectToScene(label->boundingRect());
        const qreal inkRight = code->mapToScene({code->property("contentWidth").toDouble(), 0}).x();
        EXPECT_LE(inkRight, labelBox.left());
        EXPECT_GE(inkRight, labelBox.left() - 16);
    }
    EXPECT_EQ(text(in(u8("orderLine0"), "lineQuantity")), u8("۲ × ۳۲۰٬۰۰۰ ت"));
    EXPECT_EQ(text(in(u8("orderLine0"), "lineTotal")), u8("۶۴۰٬۰۰۰ ت"));
    EXPECT_EQ(text(in(u8("payableRow"), "amount")), u8("۳٬۳۳۵٬۰۰۰ ت"));
    EXPECT_EQ(text(in(u8("shippingRow"), "amount")), u8("۴۵٬۰۰۰ ت"));
    EXPECT_FALSE(shows(find(u8("reductionRow"))));
    EXPECT_TRUE(shows(find(u8("supportTicket"))));
    EXPECT_FALSE(shows(find(u8("cancelOrder"))));
    harness.shoot(u8("order-detail"));

    // Narrower than 1100: the header, address and actions come first.
    ASSERT_NE(detail(loaded(shippedOrder()), demoLabels(), {1099, 868}), nullptr);
    const qreal asideY = find(u8("orderActions"))->mapToScene({0, 0}).y();
    const qreal mainY = find(u8("step0"))->mapToScene({0, 0}).y();
    EXPECT_LT(asideY, mainY);
    harness.shoot(u8("order-detail"), {1099});
}

TEST_F(OrdersScreens, AReversedOrderShowsTheReversalLabelledOnlyFromTheTable) {
    // Starts from the shipped order and appends both reversal events, so the page has two to
    // choose from. The time expected is that of the refund, 6 December 07:00Z, shown as 15 Azar
    // 10:30, not that of the cancellation a day before.
    Order refunded = shippedOrder();
    refunded.summary.number = u8("ZV-2036");
    refunded.summary.status = OrderStatus::refunded;
    refunded.events.append({OrderStatus::cancelled, at("2026-12-05T07:00:00Z"), {}});
    refunded.events.append(
        {OrderStatus::refunded, at("2026-12-06T07:00:00Z"), u8("مبلغ به کیف پول برگشت")});
    refunded.shipment.reset();
    // Discount and wallet share one row: 500000 + 250000 is shown as -750000. Shipping of 0 on an
    // order with physical goods reads as free instead of a zero amount.
    refunded.summary.discountTotal = 500000;
    refunded.summary.walletApplied = 250000;
    refunded.summary.shippingTotal = 0;
    ASSERT_NE(detail(loaded(refunded)), nullptr);
    EXPECT_FALSE(shows(find(u8("orderSteps"))));
    EXPECT_EQ(text("reversalLabel"), u8("بازپرداخت‌شده"));
    EXPECT_EQ(text("reversalTime"), u8("۱۵ آذر ۱۴۰۵ · ۱۰:۳۰"));
    EXPECT_EQ(text("reversalNote"), u8("مبلغ به کیف پول برگشت"));
    EXPECT_EQ(text(in(u8("reductionRow"), "amount")), u8("-۷۵۰٬۰۰۰ ت"));
    EXPECT_EQ(text(in(u8("shippingRow"), "amount")), u8("رایگان"));
    harness.shoot(u8("order-detail-reversed"));

    ASSERT_NE(detail(loaded(refunded), OrderLabels()), nullptr);
    EXPECT_FALSE(shows(find(u8("reversalLabel"))));
    EXPECT_TRUE(shows(find(u8("reversalTime"))));
}

TEST_F(OrdersScreens, CancellingAsksFirstAndStaysBusyWhileItRuns) {
    Order open = shippedOrder();
    open.summary.status = OrderStatus::awaitingPayment;
    open.summary.canCancel = true;
    // Hides the shipping row even though shippingTotal is still 45000: the row depends on physical
    // goods, not on the amount.
    open.summary.hasPhysical = false;
    ASSERT_NE(detail(loaded(open)), nullptr);
    EXPECT_FALSE(shows(find(u8("shippingRow"))));
    // The view is held as a QQuickItem, which has no cancelConfirmed member to point to, so the
    // signal is named by string. This one spy counts through both the mouse and the key passes
    // below.
    QSignalSpy confirmed(harness.item(), SIGNAL(cancelConfirmed()));
    click(find(u8("cancelOrder")));
    QQuickItem* dialog = harness.window().contentItem();
    EXPECT_EQ(text(findItem(dialog, u8("cancelTitle"))), u8("این سفارش لغو شود؟"));
    EXPECT_EQ(findItem(dialog, u8("keepOrder"))->property("label").toString(), u8("انصراف"));
    EXPECT_EQ(findItem(dialog, u8("confirmCancel"))->property("label").toString(),
              u8("بله، لغو کن"));
    harness.shoot(u8("order-detail-cancel"));
    click(findItem(dialog, u8("keepOrder")));
    EXPECT_EQ(confirmed.count(), 0);
    click(find(u8("cancelOrder")));
    click(findItem(dialog, u8("confirmCancel")));
    EXPECT_EQ(confirmed.count(), 1);

    // By keys: the dialog takes the focus on «انصراف», Tab stays on its two buttons, Escape
    // closes it and gives the focus back to «لغو سفارش».
    QQuickItem* opener = findItem(find(u8("cancelOrder")), u8("pressable"));
    opener->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&harness.window(), Qt::Key_Return);
    harness.settle();
    const auto focusedIn = [&](const char* name) {
        QQuickItem* item = findItem(dialog, u8(name));
        // isAncestorOf is false for the item itself, so this asks for the focus on something
        // inside the button.
        return item && item->isAncestorOf(harness.window().activeFocusItem());
    };
    EXPECT_TRUE(focusedIn("keepOrder"));
    QQuickItem* title = findItem(dialog, u8("cancelTitle"));
    ASSERT_TRUE(title && title->isVisible());
    // The focus starts on keepOrder, so three Tabs show the wrap: on to confirmCancel, back to
    // keepOrder, and on again, without reaching the page behind.
    for (const char* next : {"confirmCancel", "keepOrder", "confirmCancel"}) {
        QTest::keyClick(&harness.window(), Qt::Key_Tab);
        harness.settle();
        EXPECT_TRUE(focusedIn(next)) << next;
    }
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(harness.window().activeFocusItem(), opener);
    EXPECT_EQ(confirmed.count(), 1);

    OrderState cancelling = loaded(open);
    // canCancel is false here, so it is the running cancellation alone that keeps the button
    // visible, now busy.
    cancelling.order->summary.canCancel = false;
    cancelling.isCancelling = true;
    ASSERT_NE(detail(cancelling), nullptr);
    EXPECT_TRUE(shows(find(u8("cancelOrder"))));
    EXPECT_TRUE(find(u8("cancelOrder"))->property("busy").toBool());
}

} // namespace
