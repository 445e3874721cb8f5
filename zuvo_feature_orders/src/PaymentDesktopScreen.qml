pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Orders

// "/checkout/pay/:uuid".
Item {
    id: page

    required property PaymentPage actions

    PaymentDesktopView {
        anchors.fill: parent
        payment: page.actions.payment
        onRecheck: page.actions.recheck()
        onRetry: page.actions.retry()
        onStopWaiting: page.actions.stopWaiting()
        onResult: (reference) => page.actions.result(reference)
        onBackToShop: page.actions.backToShop()
    }
}
