pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// The order's number and status over its placing date.
Item {
    id: root

    property string number
    property int status
    property date placedAt
    property orderLabels labels

    implicitHeight: column.implicitHeight + 36

    ZuvoCard {
        anchors.fill: parent
    }
    Column {
        id: column
        x: 18
        y: 18
        width: root.width - 36
        spacing: 8

        RowLayout {
            width: parent.width
            PersianLtrText {
                objectName: "orderNumber"
                selectable: true
                text: root.number
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
            }
            Item {
                Layout.fillWidth: true
            }
            OrderStatusBadge {
                status: root.status
                labels: root.labels
            }
        }
        ZuvoLabel {
            width: parent.width
            text: FaDate.full(root.placedAt)
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
        }
    }
}
