pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The cart page for one state: the lines, and the summary aside.
Item {
    id: root

    signal checkout()
    signal shop()
    signal retry()
    signal quantity(real id, int value)
    signal remove(real id)
    signal wallet(bool on)
    signal applyCoupon(string code)
    signal removeCoupon()

    property cartStatus status
    // The cart's lines (CartRow rows).
    required property RowList lines
    property zuvoFailure failure

    readonly property int visibleLines: status.lineCount
    readonly property bool rail: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property real asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 330)
    readonly property string face: status.isLoading && visibleLines === 0 ? "skeleton"
                                 : status.hasFailure && visibleLines === 0 ? "failure"
                                 : status.isEmpty ? "empty" : "cart"

    Row {
        objectName: "cartSkeleton"
        anchors.fill: parent
        anchors.margins: 24
        visible: root.face === "skeleton"
        spacing: 24
        Column {
            width: root.rail ? parent.width : parent.width - root.asideWidth - 24
            spacing: 14
            Shimmer { width: 140; height: 18 }
            Shimmer { width: parent.width; height: 102 }
            Shimmer { width: parent.width; height: 102 }
        }
        Shimmer {
            visible: !root.rail
            width: root.asideWidth
            height: 330
        }
    }

    Flickable {
        anchors.fill: parent
        visible: root.face === "failure" || root.face === "empty"
        contentWidth: width
        contentHeight: panel.height + 48
        Item {
            id: panel
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(520, root.width - 48)
            height: root.face === "empty" ? empty.implicitHeight : failurePanel.implicitHeight
            FailureView {
                id: failurePanel
                width: parent.width
                visible: root.face === "failure"
                failure: root.failure
                retry: true
                onRetried: root.retry()
            }
            EmptyState {
                id: empty
                objectName: "cartEmpty"
                width: parent.width
                visible: root.face === "empty"
                icon: "shopping_cart"
                title: "سبد خرید شما خالی است"
                actionLabel: "رفتن به فروشگاه"
                onActionTriggered: root.shop()
            }
        }
    }

    DesktopColumns {
        anchors.fill: parent
        anchors.margins: 24
        visible: root.face === "cart"
        asideWidth: root.asideWidth
        stacked: root.rail
        gap: 24
        main: Column {
            objectName: "cartMain"
            spacing: 14
            ZuvoLabel {
                objectName: "cartHeading"
                width: parent.width
                text: Fa.counted(root.visibleLines, "کالا") + " در سبد شما"
                style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.muted)
            }
            Repeater {
                model: root.lines
                CartLineRow {
                    width: parent.width
                    onQuantityChosen: (id, v) => root.quantity(id, v)
                    onRemove: (id) => root.remove(id)
                }
            }
            ShellTappable {
                id: keepShopping
                objectName: "keepShopping"
                anchors.left: parent.left
                width: link.implicitWidth + 24
                height: 32
                semanticLabel: "ادامهٔ خرید از فروشگاه"
                onTapped: root.shop()
                Row {
                    id: link
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ZuvoLabel {
                        text: "ادامهٔ خرید از فروشگاه"
                        font.underline: keepShopping.hovered
                        style: ZuvoTheme.text.labelLarge.withColor(
                                   keepShopping.hovered ? ZuvoTheme.colors.primaryDark
                                                        : ZuvoTheme.colors.primaryDeep)
                    }
                    ZuvoIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_back"
                        size: 14
                        color: ZuvoTheme.colors.primaryDeep
                    }
                }
            }
        }
        // Stacked, the summary keeps its own width at the start edge.
        aside: Item {
            implicitHeight: summary.implicitHeight
            CartSummaryAside {
                id: summary
                objectName: "cartSummary"
                anchors.left: parent.left
                width: root.rail ? root.asideWidth : parent.width
                height: implicitHeight
                figures: root.status.figures
                hasQuote: root.status.hasQuote
                quoting: root.status.isQuoting
                useWallet: root.status.useWallet
                appliedCode: root.status.appliedCode
                couponDescription: root.status.couponDescription
                couponFailure: root.status.couponMessage
                applyingCoupon: root.status.isApplyingCoupon
                onCheckout: root.checkout()
                onRetry: root.retry()
                onWallet: (on) => root.wallet(on)
                onApplyCoupon: (code) => root.applyCoupon(code)
                onRemoveCoupon: root.removeCoupon()
            }
        }
    }
}
