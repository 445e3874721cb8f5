pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Orders

// "/orders/:number".
Item {
    id: page

    required property OrderActions actions
    readonly property OrderController order: actions ? actions.order : null

    OrderDesktopView {
        anchors.fill: parent
        orderState: page.order ? page.order.state : undefined
        steps: page.order ? page.order.steps : null
        lines: page.order ? page.order.lines : null
        labels: page.actions.labels
        onRetried: page.order.retry()
        onCancelConfirmed: page.order.requestCancel()
        onSupportRequested: (number) => page.actions.contactSupport(number)
        onNoticeShown: page.order.noticeShown()
        onTrackingCodeCopied: (code) => page.actions.copyTrackingCode(code)
    }
}
