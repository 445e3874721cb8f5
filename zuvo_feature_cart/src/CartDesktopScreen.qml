pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Cart

// "/cart".
Item {
    id: page

    required property CartPage actions

    CartDesktopView {
        anchors.fill: parent
        status: page.actions.status
        lines: page.actions.lines
        failure: page.actions.failure
        onCheckout: page.actions.checkOut()
        onShop: page.actions.keepShopping()
        onRetry: page.actions.retry()
        onQuantity: (id, v) => page.actions.setQuantity(id, v)
        onRemove: (id) => page.actions.remove(id)
        onWallet: (on) => page.actions.useWallet(on)
        onApplyCoupon: (code) => page.actions.applyCoupon(code)
        onRemoveCoupon: page.actions.removeCoupon()
    }
}
