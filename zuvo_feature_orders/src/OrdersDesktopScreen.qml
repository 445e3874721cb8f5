pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Orders

// "/orders": loads the list anew each time the page is shown.
Item {
    id: page

    required property OrdersPage actions

    function enter() {
        if (actions)
            actions.enter();
    }

    OrdersDesktopView {
        anchors.fill: parent
        status: page.actions.status
        rows: page.actions.rows
        labels: page.actions.labels
        onOpened: (number) => page.actions.openOrder(number)
        onShopRequested: page.actions.shop()
        onRetried: page.actions.retry()
        onMoreRequested: page.actions.more()
    }

    Component.onCompleted: enter()
    onVisibleChanged: {
        if (visible)
            enter();
    }
}
