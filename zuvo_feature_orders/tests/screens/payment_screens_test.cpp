/*
 * Loads the payment screen with a state built by hand for each phase and checks which of its cards
 * shows and what it says. show() turns the state into the status value the view takes and settles
 * the scene; text() and shown() then read items by name. A later show() loads the view anew, so a
 * test can change its state and call it again.
 */
#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_rows.h"
#include "zuvo_feature_orders/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>

namespace {

using namespace zuvo;
using feature::orders::PaymentPhase;
using feature::orders::PaymentScreenState;
using feature::orders::paymentStatus;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

class PaymentScreens : public ScreenTest {
protected:
    PaymentScreens() : ScreenTest({&feature::orders::registerQmlModule}) {}
    void show(const PaymentScreenState& state) {
        // The ASSERT ends show() alone, so after a failed load the calling test still goes on to
        // its own checks.
        ASSERT_NE(
            harness.loadQml("import QtQuick\nimport Zuvo.Feature.Orders\nPaymentDesktopView {}\n",
                            {{"payment", QVariant::fromValue(paymentStatus(state))}}),
            nullptr);
        harness.settle();
    }
    // A missing item reads as empty text here, and as not shown in shown(), so these lookups need
    // no null check in the tests.
    QString text(const char* name) {
        QQuickItem* item = harness.find(u8(name));
        return item ? item->property("text").toString() : QString();
    }
    bool shown(const char* name) {
        QQuickItem* item = harness.find(u8(name));
        return item && item->isVisible();
    }
};

domain::PaymentState paidAnswer() {
    return domain::PaymentState{u8("paid"), u8("ZV-2041"), 3335000, true, true, u8("REF-778812")};
}

TEST_F(PaymentScreens, TheWaitOverlayByPhase) {
    struct Case {
        PaymentPhase phase;
        const char* name;
        const char* title;
        bool hint;
    };
    // The hint belongs to verifying alone, the phase in which the shopper has to finish in the
    // browser. The name serves both as the message of a failed check and as part of the
    // screenshot's name.
    for (const Case& c :
         {Case{PaymentPhase::atGateway, "atGateway", "در حال انتقال به درگاه پرداخت…", false},
          Case{PaymentPhase::verifying, "verifying", "در انتظار تکمیل پرداخت در مرورگر…", true},
          Case{PaymentPhase::loading, "loading", "در حال تأیید پرداخت…", false}}) {
        PaymentScreenState state;
        state.phase = c.phase;
        state.order = u8("ZV-2041");
        show(state);
        EXPECT_EQ(text("waitTitle"), u8(c.title));
        EXPECT_EQ(shown("waitHint"), c.hint) << c.name;
        EXPECT_FALSE(shown("unfinishedCard"));
        harness.shoot(u8("payment-") + u8(c.name));
    }
}

TEST_F(PaymentScreens, ThePaidCards) {
    PaymentScreenState state;
    state.phase = PaymentPhase::paid;
    state.payment = paidAnswer();
    state.order = u8("ZV-2041");
    show(state);
    EXPECT_FALSE(shown("paymentWait"));
    EXPECT_EQ(text("paidAmount"), u8("۳٬۳۳۵٬۰۰۰ تومان"));
    EXPECT_EQ(text("orderReference"), u8("ZV-2041"));
    EXPECT_EQ(text("referenceId"), u8("REF-778812"));
    EXPECT_EQ(harness.find(u8("paidResult"))->property("label").toString(), u8("مشاهدهٔ سفارش"));
    harness.shoot(u8("payment-paid"));

    // The order number stays in the state, so it is isTopup that hides the order line; the
    // reference block goes because its id is reset.
    state.isTopup = true;
    state.payment->referenceId.reset();
    show(state);
    EXPECT_EQ(text("resultTitle"), u8("کیف پول شما شارژ شد"));
    EXPECT_FALSE(shown("orderLine"));
    EXPECT_FALSE(shown("referenceBlock"));
    EXPECT_EQ(harness.find(u8("paidResult"))->property("label").toString(),
              u8("بازگشت به کیف پول"));
    harness.shoot(u8("payment-topup"));
}

TEST_F(PaymentScreens, TheFailedAndUnfinishedCards) {
    PaymentScreenState state;
    state.phase = PaymentPhase::failed;
    state.order = u8("ZV-2041");
    // A refused checkout for a known order offers a retry and a way to that order. The second
    // state below has a NotFound failure and no order, so the retry goes and the way out leads to
    // the shop.
    state.failure = core::CheckoutRefused::make(
        u8("payment_not_initiable.no_browser"),
        u8("مرورگری برای باز کردن درگاه پیدا نشد. لطفاً دوباره تلاش کنید."));
    show(state);
    EXPECT_TRUE(shown("failedRetry"));
    EXPECT_EQ(harness.find(u8("failedLeave"))->property("label").toString(), u8("مشاهدهٔ سفارش"));
    harness.shoot(u8("payment-failed"));

    // Opened without a handoff and the status read failed: no order to go to.
    PaymentScreenState lost;
    lost.phase = PaymentPhase::failed;
    lost.failure = core::NotFound::make();
    show(lost);
    EXPECT_FALSE(shown("failedRetry"));
    EXPECT_EQ(harness.find(u8("failedLeave"))->property("label").toString(),
              u8("بازگشت به فروشگاه"));

    PaymentScreenState unfinished;
    unfinished.phase = PaymentPhase::unfinished;
    unfinished.order = u8("ZV-2041");
    show(unfinished);
    EXPECT_TRUE(shown("unfinishedCheck"));
    EXPECT_TRUE(shown("unfinishedResult"));
    harness.shoot(u8("payment-unfinished"));
}

} // namespace
