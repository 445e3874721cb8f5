#include "zuvo_feature_cart/src/cart_page.h"

#include "zuvo_feature_cart/src/pages.h"

#include <QTimer>

namespace zuvo::feature::cart {

CartPage::CartPage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    cart_ = ref()->read(cartProvider);
    coupon_ = ref()->read(appliedCouponProvider);
    announcer_.setSnack(ref()->read(ui::snackQueueProvider));
    connect(coupon_.get(), &AppliedCouponCode::changed, this, &CartPage::changed);
    connect(cart_.get(), &CartController::stateChanged, this, [this] {
        emit changed();
        announcer_.changed(
            this,
            [cart = cart_] {
                return ui::SnackNews{cart->state().actionMessage(), {}};
            },
            [cart = cart_] { cart->noticeShown(); });
    });
    QTimer::singleShot(0, this, [this] {
        if (!cart_->state().isLoading) {
            cart_->requestRefresh();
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
    if (cart_) {
        cart_->requestRefresh();
    }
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
    if (cart_) {
        cart_->requestUseWallet(on);
    }
}

void CartPage::applyCoupon(const QString& code) {
    if (cart_) {
        cart_->requestCoupon(code);
    }
}

void CartPage::removeCoupon() {
    if (cart_) {
        cart_->requestRemoveCoupon();
    }
}

const ui::PageType cartPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CartDesktopScreen.qml",
                            &ui::makePage<CartPage>};

} // namespace zuvo::feature::cart
