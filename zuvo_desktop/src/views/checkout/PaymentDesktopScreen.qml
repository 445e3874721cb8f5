import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/checkout/pay/:uuid".
Item {
    id: page

    required property PageActions actions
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

    // Starts the payment once, after the page's first build.
    Timer {
        interval: 0
        running: true
        onTriggered: if (page.actions) page.actions.start()
    }
}
