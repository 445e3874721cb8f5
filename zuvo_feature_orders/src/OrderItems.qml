pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// "اقلام سفارش": each line with its quantity, unit price and total.
OrderSection {
    id: root

    // The OrderLineRow lines.
    property RowList lines

    title: "اقلام سفارش"

    Repeater {
        model: root.lines

        RowLayout {
            id: line
            required property string name
            required property int quantity
            required property real unitPrice
            required property real lineTotal
            required property int index

            objectName: "orderLine" + index
            width: parent.width
            spacing: 12

            MediaPlaceholder {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 46
                implicitHeight: 46
                radius: 10
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                ZuvoLabel {
                    width: parent.width
                    text: line.name
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                }
                RowLayout {
                    width: parent.width
                    ZuvoLabel {
                        objectName: "lineQuantity"
                        Layout.fillWidth: true
                        text: Fa.number(line.quantity) + " × " + Fa.toman(line.unitPrice, true)
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        objectName: "lineTotal"
                        text: Fa.toman(line.lineTotal, true)
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                    }
                }
            }
        }
    }
}
