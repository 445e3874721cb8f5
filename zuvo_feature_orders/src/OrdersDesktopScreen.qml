pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Orders

// "/orders": loads the list anew each time the page is shown.
Item {
    id: page

    required property OrdersActions actions
    readonly property OrdersController orders: actions ? actions.orders : null

    function enter() {
        if (actions)
            actions.enter();
    }

    OrdersDesktopView {
        anchors.fill: parent
        ordersState: page.orders ? page.orders.state : undefined
        rows: page.orders ? page.orders.rows : null
        labels: page.actions.labels
        onOpened: (number) => page.actions.openOrder(number)
        onShopRequested: page.actions.shop()
        onRetried: page.orders.retry()
        onMoreRequested: page.orders.more()
    }

    Component.onCompleted: enter()
    onVisibleChanged: {
        if (visible)
            enter();
    }
}
