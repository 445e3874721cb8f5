#include "zuvo_feature_cart/src/cart_page.h"

#include "zuvo_feature_cart/src/pages.h"

#include <QTimer>

namespace zuvo::feature::cart {

CartActions::CartActions(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    cart_ = ref()->read(cartProvider);
    coupon_ = ref()->read(appliedCouponProvider);
    announcer_.setSnack(ref()->read(ui::snackQueueProvider));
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

ui::ZuvoFailure CartActions::failure() const {
    return ui::ZuvoFailure(cart_ ? cart_->state().failure : nullptr);
}

const ui::PageType cartPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CartDesktopScreen.qml",
                            &ui::makePage<CartActions>};

} // namespace zuvo::feature::cart
