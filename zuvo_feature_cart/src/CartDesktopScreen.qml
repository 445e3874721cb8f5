pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Cart

// "/cart": loads the cart again on entry unless a load runs.
Item {
    id: page

    required property CartActions actions
    property zuvoFailure noFailure
    readonly property CartController cart: actions ? actions.cart : null
    readonly property var cartState: cart ? cart.state : undefined
    readonly property string notice: cartState ? cartState.actionMessage : ""

    function announce() {
        if (page.notice === "")
            return;
        ZuvoSnack.announce(page.notice);
        page.cart.noticeShown();
    }
    onNoticeChanged: if (notice !== "") announcer.restart()

    // After the frame that first shows the failure, while the page is still there.
    Timer {
        id: announcer
        interval: 0
        onTriggered: page.announce()
    }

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

    // Once the page is in, and only while it is.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (page.cart && !page.cart.state.isLoading)
                page.cart.requestRefresh();
        }
    }
}
