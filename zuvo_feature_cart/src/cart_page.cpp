#include "zuvo_feature_cart/src/cart_page.h"

#include "zuvo_feature_cart/src/pages.h"

namespace zuvo::feature::cart {

CartActions::CartActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        cart_ = ref()->read(cartProvider);
        coupon_ = ref()->read(appliedCouponProvider);
        connect(cart_.get(), &CartController::stateChanged, this, &CartActions::changed);
    }
}

ui::ZuvoFailure CartActions::failure() const {
    return ui::ZuvoFailure(cart_ ? cart_->state().failure : nullptr);
}

const ui::PageType cartPage{"qrc:/qt/qml/Zuvo/Feature/Cart/CartDesktopScreen.qml",
                            &ui::makePage<CartActions>};

} // namespace zuvo::feature::cart
