import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/orders/:number".
Item {
    id: page

    required property PageActions actions
    readonly property var order: actions ? actions.order : null

    OrderDesktopView {
        anchors.fill: parent
        orderState: page.order ? page.order.state : undefined
        labels: page.actions.labels
        onRetried: page.order.retry()
        onCancelConfirmed: page.order.requestCancel()
        onSupportRequested: (number) => page.actions.contactSupport(number)
        onNoticeShown: page.order.noticeShown()
        onTrackingCodeCopied: (code) => page.actions.copyTrackingCode(code)
    }
}
