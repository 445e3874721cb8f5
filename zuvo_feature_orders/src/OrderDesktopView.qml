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
    signal noticeShown()
    signal trackingCodeCopied(string code)

    // OrderState: hasOrder, number, status, placedAt, canCancel, reversal, shipment, totals,
    // address, isLoading, isCancelling, failure, notice; and its controller's steps
    // (OrderStepRow) and lines (OrderLineRow).
    property var orderState
    property QtObject steps
    property QtObject lines
    property orderLabels labels
    property zuvoFailure _noFailure

    readonly property bool loading: !orderState || orderState.isLoading
    readonly property bool failed: !loading && !orderState.failure.isNone
    readonly property bool shown: !loading && !failed && orderState.hasOrder
    readonly property bool rail: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property real asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 340)
    readonly property string notice: orderState ? orderState.notice : ""

    // A failed cancellation, shown once after the frame that first sees it.
    onNoticeChanged: _queueAnnounce()
    Component.onCompleted: _queueAnnounce()
    function _queueAnnounce() {
        if (notice !== "")
            announcer.restart();
    }
    Timer {
        id: announcer
        interval: 0
        onTriggered: root._announce()
    }
    function _announce() {
        if (!root.visible || root.notice === "")
            return;
        ZuvoSnack.announce(root.notice, "");
        root.noticeShown();
    }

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
            failure: root.orderState ? root.orderState.failure : root._noFailure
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
                reversal: root.shown ? root.orderState.reversal : ({})
                labels: root.labels
            }
            ShipmentSection {
                visible: root.shown && root.orderState.shipment.carrier !== undefined
                width: parent.width
                shipment: root.shown ? root.orderState.shipment : ({})
                onCopyRequested: (code) => root.trackingCodeCopied(code)
            }
            OrderItems {
                width: parent.width
                lines: root.shown ? root.lines : null
            }
            OrderTotals {
                width: parent.width
                totals: root.shown ? root.orderState.totals : ({})
            }
        }
        aside: Column {
            objectName: "orderAside"
            spacing: 16
            OrderHeader {
                width: parent.width
                number: root.shown ? root.orderState.number : ""
                status: root.shown ? root.orderState.status : 0
                placedAt: root.shown ? root.orderState.placedAt : new Date(0)
                labels: root.labels
            }
            Item {
                id: addressCard
                objectName: "addressCard"
                readonly property var address: root.shown ? root.orderState.address : ({})
                visible: address.receiverName !== undefined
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
                        text: addressCard.address.receiverName || ""
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: {
                            const where = addressCard.address.where || "";
                            const line = addressCard.address.line || "";
                            return where !== "" ? where + "، " + line : line;
                        }
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                    }
                    PersianLtrText {
                        anchors.right: parent.right
                        text: addressCard.address.phone || ""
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
                    onClicked: root.supportRequested(root.orderState.number)
                }
                ZuvoButton {
                    objectName: "cancelOrder"
                    readonly property bool cancelling: root.shown && root.orderState.isCancelling
                    visible: root.shown && (root.orderState.canCancel || cancelling)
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
