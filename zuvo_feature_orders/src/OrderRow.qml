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

    property string number
    // An OrderStatus.
    property int status
    property date placedAt
    property int itemCount
    property real grandTotal
    property bool needsPayment
    property orderLabels labels

    objectName: "orderRow:" + number
    tappable: true
    semanticLabel: "جزئیات سفارش " + number
    onTapped: root.opened(root.number)

    Column {
        width: parent.width
        spacing: 10

        RowLayout {
            width: parent.width
            PersianLtrText {
                text: root.number
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
            }
            Item {
                Layout.fillWidth: true
            }
            OrderStatusBadge {
                status: root.status
                labels: root.labels
            }
        }
        RowLayout {
            width: parent.width
            spacing: 12
            ZuvoLabel {
                objectName: "orderFacts"
                Layout.fillWidth: true
                text: FaDate.full(root.placedAt) + "  ·  " + Fa.counted(root.itemCount, "قلم")
                elide: Text.ElideRight
                maximumLineCount: 1
                style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                objectName: "orderTotal"
                text: Fa.toman(root.grandTotal, true)
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
            }
        }
        Rectangle {
            objectName: "unpaidNotice"
            visible: root.needsPayment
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
