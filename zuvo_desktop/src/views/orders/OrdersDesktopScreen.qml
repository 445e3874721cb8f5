import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/orders": loads the list anew each time the page is shown.
Item {
    id: page

    required property PageActions actions
    readonly property var orders: actions ? actions.orders : null

    function enter() {
        if (actions)
            actions.enter();
    }

    OrdersDesktopView {
        anchors.fill: parent
        ordersState: page.orders ? page.orders.state : undefined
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
