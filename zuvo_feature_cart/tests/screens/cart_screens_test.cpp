/*
 * Draws the cart's desktop view from hand-made CartState values and checks the items found by
 * name, their places and, once, their pixels. cartRows() turns a state into the rows of the list
 * model and cartStatus() into the status property; show() passes both to a newly loaded view. To
 * test a change in a page already drawn, a test sets the model or the property again instead of
 * calling show(). Widths 1380 and 1099 give the layouts with the summary beside and below the
 * lines.
 */
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/cart_rows.h"
#include "zuvo_feature_cart/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo;
using feature::cart::cartRows;
using feature::cart::CartState;
using feature::cart::cartStatus;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The id serves as both the item and the purchasable id, and the category follows from the kind. A
// null stock means no stock state, as for a course.
domain::CartLine line(qint64 id, domain::CartLineKind kind, const char* name, int qty,
                      bool available, const char* stock) {
    domain::CartLine l;
    l.itemId = id;
    l.kind = kind;
    l.purchasableId = id;
    l.quantity = qty;
    l.name = u8(name);
    l.category =
        kind == domain::CartLineKind::course ? u8("اینترنت اشیا") : u8("ماژول‌ها");
    l.stockState = stock ? std::optional(u8(stock)) : std::nullopt;
    l.isAvailable = available;
    return l;
}

// One line of each sort: a course, an available part and an unavailable part. The tests change
// copies of it, so its totals must keep adding up.
CartState demoCart() {
    CartState s;
    s.isLoading = false;
    domain::Cart cart;
    cart.lines = {
        line(801, domain::CartLineKind::course, "خانهٔ هوشمند با آردوینو", 1, true, nullptr),
        line(802, domain::CartLineKind::part, "ماژول رله ۴ کانال", 2, true, "in_stock"),
        line(803, domain::CartLineKind::part, "برد ESP32-CAM", 1, false, "out_of_stock")};
    // Counts the three lines, not the four units in them; the heading shows this number.
    cart.count = 3;
    s.cart = cart;
    domain::CartQuote q;
    q.lines = {{801, 2650000}, {802, 640000}};
    q.itemsSubtotal = 3290000;
    q.shippingTotal = 45000;
    q.grandTotal = 3335000;
    q.unavailableCount = 1;
    s.quote = q;
    return s;
}

class CartScreens : public ScreenTest {
protected:
    CartScreens() : ScreenTest({&feature::cart::registerQmlModule}) {}
    QQuickItem* show(const CartState& state, QSize size = {1380, 868}) {
        // The rows are in the model before the view loads, so the first drawing already has its
        // lines.
        lines.set(cartRows(state));
        QQuickItem* item =
            harness.loadQml("import QtQuick\nimport Zuvo.Feature.Cart\nCartDesktopView {}\n",
                            {{"status", QVariant::fromValue(cartStatus(state, {}))},
                             {"lines", QVariant::fromValue<QObject*>(&lines)}},
                            size);
        harness.settle();
        return item;
    }
    QString text(QQuickItem* in, const char* name) {
        QQuickItem* item = findItem(in, u8(name));
        // A missing item gives an empty string, just like an item with no text, so a test that
        // needs the item must check for it separately.
        return item ? item->property("text").toString() : QString();
    }

    ui::GadgetListModel<feature::cart::CartRow> lines;
    // Watches each change to the model and stops the run at once when one breaks the rules of item
    // models. It takes the address of lines, so it must be declared after it.
    QAbstractItemModelTester linesTester{&lines,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CartScreens, TheCartWithItsSummary) {
    ASSERT_NE(show(demoCart()), nullptr);
    QQuickItem* root = harness.item();
    EXPECT_EQ(text(root, "cartHeading"), u8("۳ کالا در سبد شما"));
    QQuickItem* course = findItem(root, u8("cartLine-801"));
    QQuickItem* part = findItem(root, u8("cartLine-802"));
    QQuickItem* gone = findItem(root, u8("cartLine-803"));
    ASSERT_TRUE(course && part && gone);
    // A course shows a fixed quantity, while an available part gets a stepper.
    EXPECT_EQ(text(course, "pinnedQty"), u8("۱ عدد"));
    EXPECT_TRUE(findItem(part, u8("lineStepper"))->isVisible());
    EXPECT_FALSE(findItem(gone, u8("lineStepper"))->isVisible());
    // The unavailable line stays in the list, but faded, with a badge in place of the stepper and
    // without a total.
    EXPECT_DOUBLE_EQ(gone->opacity(), 0.55);
    EXPECT_TRUE(findItem(gone, u8("unavailableBadge"))->isVisible());
    EXPECT_EQ(text(gone, "lineTotal"), QString());
    QQuickItem* payable = findItem(root, u8("cartPayable"));
    EXPECT_EQ(text(payable, "amount"), u8("۳٬۳۳۵٬۰۰۰ ت"));
    EXPECT_EQ(findItem(root, u8("unavailableNote"))->property("text").toString(),
              u8("۱ مورد ناموجود است و در مبلغ حساب نشده"));
    EXPECT_FALSE(findItem(root, u8("discountLine"))->isVisible());
    harness.shoot(u8("cart"), {1380});
}

TEST_F(CartScreens, ACouponCodeSitsBesideTheDiscountLabel) {
    CartState s = demoCart();
    s.quote->discountTotal = 250000;
    // The total follows the discount by hand, 3335000 - 250000 = 3085000, as nothing here computes
    // a quote.
    s.quote->grandTotal -= 250000;
    s.quote->coupon = domain::AppliedCoupon{QStringLiteral("BAHAR20"), u8("۲۰٪ تخفیف بهاره")};
    for (const int width : {1380, 1099}) {
        ASSERT_NE(show(s, {width, 868}), nullptr);
        QQuickItem* line = findItem(harness.item(), u8("discountLine"));
        ASSERT_TRUE(line && line->isVisible());
        QQuickItem* code = findItem(line, u8("code"));
        QQuickItem* amount = findItem(line, u8("amount"));
        ASSERT_TRUE(code && code->isVisible() && amount);
        EXPECT_EQ(amount->property("text").toString(), u8("-۲۵۰٬۰۰۰ ت"));
        // Boxes are compared in scene coordinates, since the two items may have different parents.
        const QRectF codeBox = code->mapRectToScene(code->boundingRect());
        const QRectF amountBox = amount->mapRectToScene(amount->boundingRect());
        EXPECT_FALSE(codeBox.intersects(amountBox)) << width;
        // Right to left: the label, then the code, then the amount at the far end.
        EXPECT_GT(codeBox.left(), amountBox.right()) << width;
        harness.shoot(u8("cart-coupon"), {width});
    }
}

// With a coupon, the wallet switched on after the page is drawn (the knob moves) leaves the
// divider above the payable total drawn across the whole figures column.
TEST_F(CartScreens, ThePayableDividerStaysWholeWhenTheWalletIsSwitchedOn) {
    CartState s = demoCart();
    s.quote->discountTotal = 500000;
    s.quote->grandTotal -= 500000;
    s.quote->coupon =
        domain::AppliedCoupon{QStringLiteral("BAHAR20"), u8("۵۰۰ هزار تومان تخفیف بهاری")};
    // Copied after the coupon is set, so both states share the discount and differ only in the
    // wallet: 2835000 payable before, 2585000 after.
    CartState on = s;
    on.useWallet = true;
    on.quote->walletApplied = 250000;
    on.quote->grandTotal -= 250000;
    for (const int width : {1380, 1099}) {
        ASSERT_NE(show(s, {width, 868}), nullptr);
        // Only the property changes, so the view stays loaded and the switch moves as it would for
        // a user; another show() would draw the final state from the start.
        harness.item()->setProperty("status", QVariant::fromValue(cartStatus(on, {})));
        harness.settle();
        QTest::qWait(400); // the knob's move
        QQuickItem* divider = findItem(harness.item(), u8("payableDivider"));
        QQuickItem* figures = findItem(harness.item(), u8("cartFigures"));
        ASSERT_TRUE(divider && figures && divider->isVisible());
        const QRectF box = divider->mapRectToScene(divider->boundingRect());
        const QRectF column = figures->mapRectToScene(figures->boundingRect());
        EXPECT_DOUBLE_EQ(box.left(), column.left()) << width;
        EXPECT_DOUBLE_EQ(box.right(), column.right()) << width;
        const QImage shot = harness.grab();
        const qreal dpr = shot.devicePixelRatio();
        const QColor line = harness.theme().neutral().hairline();
        QStringList uncovered;
        for (qreal x = box.left() + 1; x < box.right() - 1; x += 4) {
            // The grab is in device pixels and the box in scene units, hence the factor: at a
            // ratio of 2, x = 10 is read at pixel 20.
            const QColor seen = shot.pixelColor(int(x * dpr), int(box.top() * dpr));
            // The three channel differences are summed, and up to 12 is accepted for blending: 4
            // off in each channel passes, 5 in each does not.
            if (std::abs(seen.red() - line.red()) + std::abs(seen.green() - line.green()) +
                    std::abs(seen.blue() - line.blue()) >
                12) {
                // Keeps the distance from the divider's left end and the colour seen there, so a
                // failure tells where the gap is.
                uncovered << QString::number(x - box.left()) + "=" + seen.name();
            }
        }
        EXPECT_TRUE(uncovered.isEmpty()) << width << ": " << uncovered.join(' ').toStdString();
        harness.shoot(u8("cart-coupon-wallet"), {width});
    }
}

TEST_F(CartScreens, TheSummaryGoesBelowOnANarrowWindow) {
    ASSERT_NE(show(demoCart(), {1099, 868}), nullptr);
    harness.shoot(u8("cart"), {1099});
    QQuickItem* summary = harness.find(u8("cartSummary"));
    ASSERT_TRUE(summary);
    EXPECT_DOUBLE_EQ(summary->width(), 280);
    QQuickItem* main = harness.find(u8("cartMain"));
    // The summary must start at or below the bottom of the main column, with one unit of slack for
    // rounding.
    EXPECT_GT(summary->mapToScene({0, 0}).y(), main->mapToScene({0, 0}).y() + main->height() - 1);
}

TEST_F(CartScreens, AChangedLineIsTheSameRowChangedInPlace) {
    CartState s = demoCart();
    ASSERT_NE(show(s), nullptr);
    // A QPointer turns null when its item is destroyed, so it reveals a row that was deleted and
    // built again.
    const QPointer<QQuickItem> part = findItem(harness.item(), u8("cartLine-802"));
    ASSERT_TRUE(part);
    EXPECT_TRUE(findItem(part, u8("lineStepper"))->isEnabled());
    s.busyLines = {802};
    // The model compares as the same list with one row changed; replacing all rows would destroy
    // the delegate held above.
    lines.set(cartRows(s));
    harness.item()->setProperty("status", QVariant::fromValue(cartStatus(s, {})));
    harness.settle();
    ASSERT_TRUE(part) << "the row was made again";
    EXPECT_EQ(findItem(harness.item(), u8("cartLine-802")), part.data());
    EXPECT_FALSE(findItem(part, u8("lineStepper"))->isEnabled());
}

TEST_F(CartScreens, AnEmptyCart) {
    CartState empty;
    empty.isLoading = false;
    // A cart that is present but has no lines, which is different from one not yet loaded.
    empty.cart = domain::Cart{};
    ASSERT_NE(show(empty), nullptr);
    EXPECT_TRUE(harness.find(u8("cartEmpty"))->isVisible());
    harness.shoot(u8("cart-empty"));
}

} // namespace
