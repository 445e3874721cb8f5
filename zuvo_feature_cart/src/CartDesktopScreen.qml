pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Cart

// "/cart".
Item {
    id: page

    required property CartActions actions
    property zuvoFailure noFailure
    readonly property CartController cart: actions ? actions.cart : null
    readonly property var cartState: cart ? cart.state : undefined

    CartDesktopView {
        anchors.fill: parent
        cartState: page.cartState
        lines: page.cart ? page.cart.lines : null
        appliedCode: page.actions && page.actions.coupon ? page.actions.coupon.code : ""
        failure: page.actions ? page.actions.failure : page.noFailure
        onCheckout: page.actions.checkOut()
        onShop: page.actions.keepShopping()
        onRetry: page.cart.requestRefresh()
        onQuantity: (id, v) => page.cart.requestQuantity(id, v)
        onRemove: (id) => page.cart.requestRemove(id)
        onWallet: (on) => page.cart.requestUseWallet(on)
        onApplyCoupon: (code) => page.cart.requestCoupon(code)
        onRemoveCoupon: page.cart.requestRemoveCoupon()
    }
}
