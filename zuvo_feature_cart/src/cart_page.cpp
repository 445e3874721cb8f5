/*
 * Ties the cart page to the shared cart controller and coupon holder: reads come straight from
 * their state, and user actions start the controller's coroutines without waiting for them.
 * Without a ref the constructor stops early, cart_ stays null and the getters give empty values.
 */
#include "zuvo_feature_cart/src/cart_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_cart/src/pages.h"

#include <QTimer>

namespace zuvo::feature::cart {

CartPage::CartPage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    cart_ = ref()->read(cartProvider);
    coupon_ = ref()->read(appliedCouponProvider);
    // status() also depends on the coupon code, which can change before the controller publishes
    // its own state.
    connect(coupon_.get(), &AppliedCouponCode::changed, this, &CartPage::changed);
    followController(this, cart_, announcer_, ref()->read(ui::snackQueueProvider));
    // A controller just made still has isLoading set and loads by itself; one made earlier and
    // done loading is asked for a fresh cart.
    QTimer::singleShot(0, this, [this] {
        if (!cart_->state().isLoading) {
            core::runOn(cart_, &CartController::refresh, "cart reload");
        }
    });
}

CartStatus CartPage::status() const {
    return cart_ ? cartStatus(cart_->state(), coupon_->codeText()) : CartStatus{};
}

ui::GadgetListModelBase* CartPage::lines() const {
    return cart_ ? cart_->lines() : nullptr;
}

ui::ZuvoFailure CartPage::failure() const {
    return ui::ZuvoFailure(cart_ ? cart_->state().failure : nullptr);
}

void CartPage::retry() {
    core::runOn(cart_, &CartController::refresh, "cart refresh");
}

void CartPage::setQuantity(qint64 lineId, int quantity) {
    if (cart_) {
        cart_->requestQuantity(lineId, quantity);
    }
}

void CartPage::remove(qint64 lineId) {
    if (cart_) {
        cart_->requestRemove(lineId);
    }
}

void CartPage::useWallet(bool on) {
    core::runOn(
        cart_, [on](CartController& c) { return c.setUseWallet(on); }, "wallet use");
}

void CartPage::applyCoupon(const QString& code) {
    core::runOn(
        cart_, [code](CartController& c) { return c.applyCoupon(code); }, "coupon");
}

void CartPage::removeCoupon() {
    core::runOn(cart_, &CartController::removeCoupon, "coupon removal");
}

const ui::PageType cartPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CartDesktopScreen.qml",
                            &ui::makePage<CartPage>};

} // namespace zuvo::feature::cart
