pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// One order: timeline, shipment, items and totals in the main column; header, address and
// actions at the side (above the rest in a window narrower than 1100).
Item {
    id: root

    signal retried()
    signal cancelConfirmed()
    signal supportRequested(string number)
    signal trackingCodeCopied(string code)

    property orderFace order
    // The order's progress steps (OrderStepRow) and lines (OrderLineRow).
    required property RowList steps
    required property RowList lines
    property orderLabels labels

    readonly property bool loading: order.isLoading
    readonly property bool failed: !loading && !order.failure.isNone
    readonly property bool shown: !loading && !failed && order.hasOrder
    readonly property bool rail: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property real asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 340)

    RowLayout {
        objectName: "orderSkeleton"
        visible: root.loading
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 24
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 14
            Shimmer { width: parent.width; height: 220 }
            Shimmer { width: parent.width; height: 160 }
        }
        Column {
            visible: !root.rail
            Layout.preferredWidth: root.asideWidth
            Layout.alignment: Qt.AlignTop
            spacing: 14
            Shimmer { width: parent.width; height: 84 }
            Shimmer { width: parent.width; height: 200 }
        }
    }

    Flickable {
        id: failureScroll
        visible: root.failed
        anchors.fill: parent
        contentHeight: Math.max(height, failure.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}
        FailureView {
            id: failure
            width: Math.min(520, failureScroll.width)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            failure: root.order.failure
            retry: true
            onRetried: root.retried()
        }
    }

    DesktopColumns {
        objectName: "orderColumns"
        visible: root.shown
        anchors.fill: parent
        gap: 24
        asideWidth: root.asideWidth
        stacked: root.rail
        asideFirst: true
        main: Column {
            objectName: "orderMain"
            spacing: 16
            OrderTimeline {
                width: parent.width
                steps: root.shown ? root.steps : null
                reversal: root.order.reversal
                labels: root.labels
            }
            ShipmentSection {
                visible: root.shown && root.order.shipment.shown
                width: parent.width
                shipment: root.order.shipment
                onCopyRequested: (code) => root.trackingCodeCopied(code)
            }
            OrderItems {
                width: parent.width
                lines: root.shown ? root.lines : null
            }
            OrderTotals {
                width: parent.width
                totals: root.order.totals
            }
        }
        aside: Column {
            objectName: "orderAside"
            spacing: 16
            OrderHeader {
                width: parent.width
                number: root.shown ? root.order.number : ""
                status: root.shown ? root.order.status : 0
                placedAt: root.shown ? root.order.placedAt : new Date(0)
                labels: root.labels
            }
            Item {
                id: addressCard
                objectName: "addressCard"
                readonly property orderAddressFace address: root.order.address
                visible: root.shown && address.shown
                width: parent.width
                implicitHeight: visible ? addressColumn.implicitHeight + 36 : 0
                ZuvoCard {
                    anchors.fill: parent
                }
                Column {
                    id: addressColumn
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 6
                    ZuvoLabel {
                        width: parent.width
                        text: "نشانی تحویل"
                        style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                    }
                    ZuvoLabel {
                        width: parent.width
                        text: addressCard.address.receiverName
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: {
                            const where = addressCard.address.where;
                            const line = addressCard.address.line;
                            return where !== "" ? where + "، " + line : line;
                        }
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                    }
                    PersianLtrText {
                        anchors.right: parent.right
                        text: addressCard.address.phone
                        style: ZuvoTheme.text.labelLarge
                        color: ZuvoTheme.neutral.muted
                    }
                }
            }
            Column {
                objectName: "orderActions"
                width: parent.width
                spacing: 6
                ZuvoButton {
                    objectName: "supportTicket"
                    width: parent.width
                    expand: true
                    label: "ثبت تیکت"
                    icon: "support_agent"
                    variant: ZuvoButton.Outlined
                    onClicked: root.supportRequested(root.order.number)
                }
                ZuvoButton {
                    objectName: "cancelOrder"
                    readonly property bool cancelling: root.shown && root.order.isCancelling
                    visible: root.shown && (root.order.canCancel || cancelling)
                    width: parent.width
                    expand: true
                    label: "لغو سفارش"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    busy: cancelling
                    onClicked: confirm.open()
                }
            }
        }
    }

    Popup {
        id: confirm
        objectName: "cancelDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 380
        modal: true
        // Escape reaches only a popup that has the focus.
        focus: true
        padding: 22
        background: ZuvoFill {
            color: ZuvoTheme.neutral.surface
            radius: 18
            ZuvoFocusTrap {
                initialFocus: keepOrder
                onEscaped: confirm.close()
            }
        }
        // The overlay is outside the mirrored root: the dialog mirrors itself. In the popup's
        // own content item, so that the ids below need no deferral; the popup sizes itself to
        // this one child.
        Column {
            width: confirm.availableWidth
            spacing: 12
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            ZuvoLabel {
                objectName: "cancelTitle"
                width: parent.width
                text: "این سفارش لغو شود؟"
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "پس از لغو، سفارش قابل بازگردانی نیست و باید دوباره ثبت شود."
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                ZuvoButton {
                    id: keepOrder
                    objectName: "keepOrder"
                    label: "انصراف"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    onClicked: confirm.close()
                }
                ZuvoButton {
                    objectName: "confirmCancel"
                    label: "بله، لغو کن"
                    onClicked: {
                        confirm.close();
                        root.cancelConfirmed();
                    }
                }
            }
        }
    }
}
