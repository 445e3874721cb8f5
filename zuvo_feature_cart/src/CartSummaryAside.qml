pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The cart's summary: the coupon, the figures with the wallet switch, and the way on.
ZuvoCard {
    id: root

    signal checkout()
    signal retry()
    signal wallet(bool on)
    signal applyCoupon(string code)
    signal removeCoupon()

    // The quote's figures; all zero without a quote.
    property orderFigures figures
    property bool hasQuote: false
    property bool quoting: false
    property bool useWallet: false
    property string appliedCode
    property string couponDescription
    property string couponFailure
    property bool applyingCoupon: false

    implicitHeight: column.implicitHeight + 2 * padding
    padding: 18
    raised: true

    Column {
        id: column
        width: root.width - 2 * root.padding
        spacing: 14

        ZuvoLabel {
            width: parent.width
            text: "خلاصهٔ سفارش"
            style: ZuvoTheme.text.titleSmall
        }
        CouponField {
            width: parent.width
            appliedCode: root.appliedCode
            description: root.couponDescription
            failureText: root.couponFailure
            applying: root.applyingCoupon
            onApply: (code) => root.applyCoupon(code)
            onRemoveCode: root.removeCoupon()
        }
        Column {
            objectName: "cartNoQuote"
            width: parent.width
            visible: !root.hasQuote
            spacing: 10
            ZuvoLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "محاسبهٔ مبلغ ممکن نشد"
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoButton {
                width: parent.width
                expand: true
                variant: ZuvoButton.Outlined
                label: "تلاش دوباره"
                onClicked: root.retry()
            }
        }
        Column {
            objectName: "cartFigures"
            width: parent.width
            visible: root.hasQuote
            opacity: root.quoting ? 0.45 : 1
            spacing: 10
            SummaryLine {
                width: parent.width
                label: "جمع کالاها"
                value: root.figures.itemsSubtotal
            }
            SummaryLine {
                objectName: "discountLine"
                width: parent.width
                visible: root.figures.discount > 0
                label: "تخفیف"
                code: root.figures.couponCode
                value: -root.figures.discount
                amountColor: ZuvoTheme.colors.tint("success").foreground
            }
            SummaryLine {
                width: parent.width
                label: "هزینهٔ ارسال"
                value: root.figures.shippingTotal
                amountText: root.figures.shippingTotal === 0 ? "رایگان" : ""
            }
            Item {
                width: parent.width
                implicitHeight: walletToggle.implicitHeight
                height: implicitHeight
                // The knob's shadow reaches past the row: kept to it, it leaves the divider whole.
                clip: true
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZuvoToggle {
                        id: walletToggle
                        objectName: "cartWallet"
                        value: root.useWallet
                        label: "کیف پول"
                        onToggled: (v) => root.wallet(v)
                    }
                    ZuvoLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "کیف پول"
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
                ZuvoLabel {
                    objectName: "walletAmount"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.figures.walletApplied > 0
                    text: Fa.toman(-root.figures.walletApplied, true)
                    style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.danger)
                }
            }
            Rectangle {
                objectName: "payableDivider"
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
            SummaryLine {
                objectName: "cartPayable"
                width: parent.width
                label: "قابل پرداخت"
                value: root.figures.grandTotal
                emphasised: true
            }
            SummaryNote {
                width: parent.width
                visible: root.figures.walletGift > 0
                tone: ZuvoTheme.colors.tint("success")
                text: Fa.toman(root.figures.walletGift, true) + " پس از خرید به کیف پول برمی‌گردد"
            }
            SummaryNote {
                objectName: "unavailableNote"
                width: parent.width
                visible: root.figures.unavailableCount > 0
                tone: ZuvoTheme.colors.tint("danger")
                text: Fa.counted(root.figures.unavailableCount, "مورد")
                      + " ناموجود است و در مبلغ حساب نشده"
            }
        }
        ZuvoButton {
            objectName: "toCheckout"
            width: parent.width
            expand: true
            visible: root.hasQuote
            enabled: root.figures.lineCount > 0
            label: "تکمیل خرید و پرداخت"
            onClicked: root.checkout()
        }
    }
}
