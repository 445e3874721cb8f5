pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// The payment page for one state: the result card once the payment is settled, the wait
// overlay until then.
Item {
    id: root

    signal recheck()
    signal retry()
    signal stopWaiting()
    signal result(string reference)
    signal backToShop()

    property paymentStatus payment

    readonly property string phase: payment.phaseName
    readonly property bool settled: payment.settled
    readonly property bool topUp: payment.isTopup
    readonly property string reference: payment.orderReference
    readonly property string resultLabel: topUp ? "بازگشت به کیف پول" : "مشاهدهٔ سفارش"

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, holder.height + 48)
        clip: true

        Item {
            id: holder
            width: 460
            height: cards.height
            x: (parent.width - width) / 2
            y: Math.max(24, (root.height - height) / 2)

            Item {
                id: cards
                width: parent.width
                height: root.phase === "paid" ? settledCard.height
                      : root.phase === "failed" ? failedCard.height
                      : root.phase === "unfinished" ? unfinishedCard.height : 0

                PaymentResultCard {
                    id: settledCard
                    objectName: "paidCard"
                    width: parent.width
                    visible: root.phase === "paid"
                    icon: "check"
                    iconColor: ZuvoTheme.colors.tint("success").foreground
                    iconBackground: ZuvoTheme.colors.tint("success").background
                    title: root.topUp ? "کیف پول شما شارژ شد" : "پرداخت با موفقیت انجام شد"

                    ZuvoLabel {
                        objectName: "paidAmount"
                        width: parent.width
                        visible: root.payment.hasPayment
                        horizontalAlignment: Text.AlignHCenter
                        text: Fa.toman(root.payment.amount)
                        style: ZuvoTheme.text.titleMedium
                    }
                    Row {
                        objectName: "orderLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.reference !== "" && !root.topUp
                        spacing: 6
                        ZuvoLabel {
                            text: "سفارش"
                            style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.muted)
                        }
                        PersianLtrText {
                            objectName: "orderReference"
                            selectable: true
                            text: root.reference
                            style: ZuvoTheme.text.titleSmall
                            color: ZuvoTheme.neutral.muted
                        }
                    }
                    Column {
                        objectName: "referenceBlock"
                        width: parent.width
                        visible: root.payment.referenceId !== ""
                        spacing: 2
                        ZuvoLabel {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "شمارهٔ پیگیری"
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                        }
                        PersianLtrText {
                            objectName: "referenceId"
                            anchors.horizontalCenter: parent.horizontalCenter
                            selectable: true
                            text: root.payment.referenceId
                            style: ZuvoTheme.text.titleSmall
                        }
                    }
                    ZuvoButton {
                        objectName: "paidResult"
                        width: parent.width
                        expand: true
                        visible: root.reference !== ""
                        label: root.resultLabel
                        onClicked: root.result(root.reference)
                    }
                }

                PaymentResultCard {
                    id: failedCard
                    objectName: "failedCard"
                    width: parent.width
                    visible: root.phase === "failed"
                    icon: "close"
                    iconColor: ZuvoTheme.neutral.danger
                    iconBackground: ZuvoTheme.colors.tint("danger").background
                    title: "پرداخت انجام نشد"

                    ZuvoLabel {
                        objectName: "failedReason"
                        width: parent.width
                        visible: text !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: root.payment.reasonText
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoButton {
                        objectName: "failedRetry"
                        width: parent.width
                        expand: true
                        visible: root.payment.canRetry
                        label: "تلاش دوباره"
                        onClicked: root.retry()
                    }
                    ZuvoButton {
                        objectName: "failedLeave"
                        width: parent.width
                        expand: true
                        variant: ZuvoButton.Outlined
                        label: root.reference === "" ? "بازگشت به فروشگاه" : root.resultLabel
                        onClicked: root.reference === "" ? root.backToShop()
                                                         : root.result(root.reference)
                    }
                }

                PaymentResultCard {
                    id: unfinishedCard
                    objectName: "unfinishedCard"
                    width: parent.width
                    visible: root.phase === "unfinished"
                    icon: "schedule"
                    iconColor: ZuvoTheme.colors.primaryDeep
                    iconBackground: ZuvoTheme.colors.primarySoft
                    title: "پرداخت ناتمام"

                    ZuvoLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "اگر مبلغ از حساب شما کم شده، نگران نباشید. وضعیت پرداخت به‌صورت خودکار بررسی می‌شود و در صورت موفقیت، سفارش شما تکمیل خواهد شد."
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoButton {
                        objectName: "unfinishedCheck"
                        width: parent.width
                        expand: true
                        label: "بررسی وضعیت"
                        onClicked: root.recheck()
                    }
                    ZuvoButton {
                        objectName: "unfinishedResult"
                        width: parent.width
                        expand: true
                        visible: root.reference !== ""
                        variant: ZuvoButton.Outlined
                        label: root.resultLabel
                        onClicked: root.result(root.reference)
                    }
                }
            }
        }
    }

    PaymentWaitDialog {
        anchors.fill: parent
        visible: !root.settled
        title: root.phase === "atGateway" ? "در حال انتقال به درگاه پرداخت…"
             : root.phase === "verifying" ? "در انتظار تکمیل پرداخت در مرورگر…"
             : "در حال تأیید پرداخت…"
        hint: root.phase === "verifying"
              ? "پرداخت را در مرورگر کامل کنید. این پنجره وضعیت را به‌صورت خودکار بررسی می‌کند."
              : ""
        onDone: root.recheck()
        onCancelled: root.stopWaiting()
    }
}
