import QtQuick
import Zuvo.Desktop

// "/checkout/pay/:uuid".
Item {
    id: page

    required property RouteEntry entry
    readonly property var actions: entry.actions
    readonly property var payment: actions ? actions.payment : null

    PaymentDesktopView {
        anchors.fill: parent
        paymentState: page.payment ? page.payment.state : undefined
        onRecheck: page.payment.requestRecheck()
        onRetry: page.payment.requestRetry()
        onStopWaiting: page.payment.stopWaiting()
        onResult: (reference) => page.actions.result(reference)
        onBackToShop: page.actions.backToShop()
    }

    Component.onCompleted: {
        if (page.actions)
            Qt.callLater(() => page.actions.start());
    }
}
