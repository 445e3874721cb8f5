pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Orders

// "/orders/:number".
Item {
    id: page

    required property OrderPage actions

    OrderDesktopView {
        anchors.fill: parent
        order: page.actions.order
        steps: page.actions.steps
        lines: page.actions.lines
        labels: page.actions.labels
        onRetried: page.actions.retry()
        onCancelConfirmed: page.actions.cancel()
        onSupportRequested: (number) => page.actions.contactSupport(number)
        onTrackingCodeCopied: (code) => page.actions.copyTrackingCode(code)
    }
}
