pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// The learner's orders: the count, one card per order, and the next page on request.
Item {
    id: root

    signal opened(string number)
    signal shopRequested()
    signal retried()
    signal moreRequested()

    property ordersStatus status
    // The orders held (OrderRow rows).
    required property RowList rows
    property orderLabels labels

    readonly property bool loading: status.isLoading
    readonly property bool failed: !loading && !status.failure.isNone
    readonly property bool empty: !loading && !failed && status.isEmpty

    function heading() {
        const held = status.held;
        const total = status.total;
        if (held < total)
            return Fa.counted(held, "سفارش") + " از " + Fa.number(total);
        return Fa.counted(total, "سفارش");
    }

    Column {
        objectName: "ordersSkeleton"
        visible: root.loading
        width: parent.width
        spacing: 12
        Shimmer {
            anchors.left: parent.left
            width: 120
            height: 14
        }
        Repeater {
            model: 3
            Shimmer {
                width: parent.width
                height: 92
            }
        }
    }

    Flickable {
        id: scroller
        visible: !root.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar { id: bar }

        Item {
            id: body
            x: bar.contentStart
            width: scroller.width - bar.lane
            height: root.failed || root.empty ? Math.max(scroller.height, single.height) : list.height

            Item {
                id: single
                visible: root.failed || root.empty
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(520, parent.width)
                height: root.failed ? failure.implicitHeight : emptyState.implicitHeight

                FailureView {
                    id: failure
                    visible: root.failed
                    width: parent.width
                    failure: root.status.failure
                    retry: true
                    onRetried: root.retried()
                }
                EmptyState {
                    id: emptyState
                    objectName: "ordersEmpty"
                    visible: root.empty
                    width: parent.width
                    title: "هنوز سفارشی ثبت نکرده‌اید"
                    icon: "receipt_long"
                    actionLabel: "رفتن به فروشگاه"
                    onActionTriggered: root.shopRequested()
                }
            }

            Column {
                id: list
                visible: !root.failed && !root.empty
                width: parent.width
                spacing: 12

                ZuvoLabel {
                    objectName: "ordersHeading"
                    width: parent.width
                    text: list.visible ? root.heading() : ""
                    style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                }
                Repeater {
                    model: root.loading || root.failed ? null : root.rows
                    ZuvoStagger {
                        id: entry
                        required property string number
                        required property int status
                        required property date placedAt
                        required property int itemCount
                        required property real grandTotal
                        required property bool needsPayment
                        required property int index
                        width: list.width
                        index: index
                        OrderRow {
                            width: parent.width
                            number: entry.number
                            status: entry.status
                            placedAt: entry.placedAt
                            itemCount: entry.itemCount
                            grandTotal: entry.grandTotal
                            needsPayment: entry.needsPayment
                            labels: root.labels
                            onOpened: (number) => root.opened(number)
                        }
                    }
                }
                Item {
                    visible: !root.loading && root.status.hasMore
                    width: parent.width
                    height: more.implicitHeight + 8
                    ZuvoButton {
                        id: more
                        objectName: "moreOrders"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        label: "سفارش‌های بیشتر"
                        variant: ZuvoButton.Outlined
                        busy: root.status.isLoadingMore
                        onClicked: root.moreRequested()
                    }
                }
            }
        }
    }
}
