pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// "جزئیات پرداخت": subtotal, reductions, shipping, coupon and the amount to pay.
OrderSection {
    id: root

    property orderTotalsFace totals

    component TotalRow: RowLayout {
        id: row
        property string label
        property real amount
        property bool emphasised: false
        property bool free: false
        property color amountColor: ZuvoTheme.colors.ink

        spacing: 12
        ZuvoLabel {
            Layout.fillWidth: true
            text: row.label
            style: row.emphasised ? ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                                  : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoLabel {
            objectName: "amount"
            text: row.free ? "رایگان" : Fa.toman(row.amount, true)
            style: (row.emphasised ? ZuvoTheme.text.titleMedium : ZuvoTheme.text.labelLarge)
                   .withWeight(Font.Bold)
                   .withColor(row.emphasised ? ZuvoTheme.colors.primaryDeep : row.amountColor)
        }
    }

    title: "جزئیات پرداخت"

    TotalRow {
        width: parent.width
        label: "جمع کالاها"
        amount: root.totals.itemsSubtotal
    }
    TotalRow {
        objectName: "reductionRow"
        visible: root.totals.reduction > 0
        width: parent.width
        label: "تخفیف + کیف پول"
        amount: -root.totals.reduction
        amountColor: ZuvoTheme.colors.tint("success").foreground
    }
    TotalRow {
        objectName: "shippingRow"
        visible: root.totals.hasPhysical
        width: parent.width
        label: "ارسال"
        amount: root.totals.shippingTotal
        free: root.totals.shippingTotal === 0
    }
    RowLayout {
        objectName: "couponRow"
        visible: root.totals.couponCode !== ""
        width: parent.width
        ZuvoLabel {
            Layout.fillWidth: true
            text: "کد تخفیف"
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
        PersianLtrText {
            text: root.totals.couponCode
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: ZuvoTheme.neutral.stepIdle
    }
    TotalRow {
        objectName: "payableRow"
        width: parent.width
        label: "قابل پرداخت"
        amount: root.totals.grandTotal
        emphasised: true
    }
    OrderField {
        visible: root.totals.notes !== ""
        width: parent.width
        label: "یادداشت شما"
        value: root.totals.notes
    }
}
