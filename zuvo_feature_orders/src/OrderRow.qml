pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// One order of the list: number and status, date, item count and total, and the unpaid
// notice while the order still needs paying. Activating it opens the order.
ZuvoCard {
    id: root

    signal opened(string number)

    // number, status, placedAt, itemCount, grandTotal, needsPayment
    property var order
    property orderLabels labels

    objectName: "orderRow:" + order.number
    tappable: true
    semanticLabel: "جزئیات سفارش " + order.number
    onTapped: root.opened(order.number)

    Column {
        width: parent.width
        spacing: 10

        RowLayout {
            width: parent.width
            PersianLtrText {
                text: root.order.number
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
            }
            Item {
                Layout.fillWidth: true
            }
            OrderStatusBadge {
                status: root.order.status
                labels: root.labels
            }
        }
        RowLayout {
            width: parent.width
            spacing: 12
            ZuvoLabel {
                objectName: "orderFacts"
                Layout.fillWidth: true
                text: FaDate.full(root.order.placedAt) + "  ·  " + Fa.counted(root.order.itemCount, "قلم")
                elide: Text.ElideRight
                maximumLineCount: 1
                style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                objectName: "orderTotal"
                text: Fa.toman(root.order.grandTotal, true)
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
            }
        }
        Rectangle {
            objectName: "unpaidNotice"
            visible: root.order.needsPayment
            width: parent.width
            height: visible ? notice.implicitHeight + 16 : 0
            radius: 10
            color: ZuvoTheme.colors.primarySoft
            RowLayout {
                id: notice
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZuvoIcon {
                    name: "schedule"
                    size: 16
                    color: ZuvoTheme.colors.primaryDeep
                }
                ZuvoLabel {
                    Layout.fillWidth: true
                    text: "پرداخت ناتمام — وضعیت در حال بررسی است"
                    style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                           .withColor(ZuvoTheme.colors.primaryDeep)
                }
            }
        }
    }
}
