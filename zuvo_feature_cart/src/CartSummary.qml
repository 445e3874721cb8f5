pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The checkout's order summary: the figures of the quote and the pay button.
ZuvoCard {
    id: root

    signal pay()
    signal retry()

    // The quote's figures; all zero without a quote.
    property orderFigures figures
    property bool hasQuote: false
    property bool quoting: false
    property string payLabel: "پرداخت"
    property bool placing: false
    property bool canPay: false

    implicitHeight: column.implicitHeight + 2 * padding
    padding: 18
    raised: true

    Column {
        id: column
        width: root.width - 2 * root.padding
        spacing: 12

        ZuvoLabel {
            width: parent.width
            text: "خلاصهٔ سفارش"
            style: ZuvoTheme.text.titleSmall
        }
        Column {
            objectName: "noQuote"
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
            objectName: "figures"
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
                objectName: "reductionLine"
                width: parent.width
                visible: root.figures.reduction > 0
                label: "تخفیف + کیف پول"
                value: -root.figures.reduction
                amountColor: ZuvoTheme.colors.tint("success").foreground
            }
            SummaryLine {
                objectName: "shippingLine"
                width: parent.width
                label: "ارسال"
                value: root.figures.shippingTotal
                amountText: root.figures.shippingTotal === 0 ? "رایگان" : ""
            }
            Rectangle {
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
            SummaryLine {
                objectName: "payableLine"
                width: parent.width
                label: "قابل پرداخت"
                value: root.figures.grandTotal
                emphasised: true
            }
            SummaryNote {
                width: parent.width
                visible: root.figures.unavailableCount > 0
                tone: ZuvoTheme.colors.tint("danger")
                text: Fa.counted(root.figures.unavailableCount, "مورد")
                      + " ناموجود است و در مبلغ حساب نشده"
            }
        }
        ZuvoButton {
            objectName: "payButton"
            width: parent.width
            expand: true
            visible: root.hasQuote
            label: root.payLabel
            busy: root.placing
            enabled: (root.canPay || root.placing) && root.figures.lineCount > 0
            onClicked: root.pay()
        }
    }
}
