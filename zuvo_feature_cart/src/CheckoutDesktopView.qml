pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The checkout page for one state: the choices in the main column, the summary aside.
Item {
    id: root

    signal pay()
    signal support()
    signal retry()
    signal selectAddress(real id)
    signal selectShipping(string code)
    signal selectGateway(string id)
    signal useWallet(bool on)
    signal removeAddress(real id)
    signal addAddress()
    signal editAddress(real id)

    property checkoutStatus status
    // The checkout's AddressRow, ShippingRow and GatewayRow rows.
    required property RowList addresses
    required property RowList shippingMethods
    required property RowList directGateways
    required property RowList creditGateways
    // The load failure, for the failure panel.
    property zuvoFailure failure

    readonly property bool rail: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property real asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 330)
    readonly property bool skeleton: status.isLoading && !status.hasShipping

    Row {
        objectName: "checkoutSkeleton"
        anchors.fill: parent
        anchors.margins: 24
        visible: root.skeleton
        spacing: 24
        Column {
            width: root.rail ? parent.width : parent.width - root.asideWidth - 24
            spacing: 16
            Shimmer { width: parent.width; height: 210 }
            Shimmer { width: parent.width; height: 66 }
            Shimmer { width: parent.width; height: 180 }
        }
        Shimmer {
            visible: !root.rail
            width: root.asideWidth
            height: 290
        }
    }

    Flickable {
        anchors.fill: parent
        visible: !root.skeleton && !root.failure.isNone
        contentWidth: width
        contentHeight: failurePanel.height + 48
        FailureView {
            id: failurePanel
            objectName: "checkoutFailure"
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(520, root.width - 48)
            height: implicitHeight
            failure: root.failure
            retry: true
            onRetried: root.retry()
        }
    }

    DesktopColumns {
        id: columns
        anchors.fill: parent
        anchors.margins: 24
        visible: !root.skeleton && root.failure.isNone
        asideWidth: root.asideWidth
        stacked: root.rail
        gap: 24
        main: Column {
            id: mainColumn
            objectName: "checkoutMain"
            spacing: 16
            AddressPanel {
                width: parent.width
                height: implicitHeight
                visible: root.status.needsAddress
                stacked: root.rail
                addressRows: root.addresses
                shippingRows: root.shippingMethods
                onSelectAddress: (id) => root.selectAddress(id)
                onRemoveAddress: (id) => root.removeAddress(id)
                onEditAddress: (id) => root.editAddress(id)
                onAddAddress: root.addAddress()
                onSelectShipping: (code) => root.selectShipping(code)
            }
            WalletRow {
                width: parent.width
                height: implicitHeight
                useWallet: root.status.useWallet
                applied: root.status.figures.walletApplied
                onChanged: (on) => root.useWallet(on)
            }
            GatewayPicker {
                objectName: "gatewayPicker"
                width: parent.width
                height: implicitHeight
                visible: root.status.needsGateway
                columns: root.rail ? 1 : 2
                direct: root.directGateways
                credit: root.creditGateways
                onSelect: (id) => root.selectGateway(id)
                onSupport: root.support()
            }
            Rectangle {
                objectName: "refusal"
                width: parent.width
                visible: root.status.placementMessage !== ""
                height: refusalText.implicitHeight + 24
                radius: 12
                color: ZuvoTheme.colors.tint("danger").background
                ZuvoLabel {
                    id: refusalText
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 12
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: root.status.placementMessage
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
                }
            }
        }
        // Stacked, the summary keeps its own width at the start edge, as the cart's does.
        aside: Item {
            implicitHeight: summary.implicitHeight
            CartSummary {
                id: summary
                objectName: "checkoutSummary"
                anchors.left: parent.left
                width: root.rail ? root.asideWidth : parent.width
                height: implicitHeight
                figures: root.status.figures
                hasQuote: root.status.hasQuote
                quoting: root.status.isQuoting
                payLabel: root.status.gatewayLabel
                placing: root.status.isPlacing
                canPay: root.status.canPay
                onPay: root.pay()
                onRetry: root.retry()
            }
        }
    }
}
