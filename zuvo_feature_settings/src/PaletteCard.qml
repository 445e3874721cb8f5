pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One palette to choose: its own two colours, its label and whether it is the current one.
Pressable {
    id: root

    required property zuvoPalette palette
    property bool current: false

    height: card.height
    radius: 16
    semanticLabel: palette.label
    Accessible.role: Accessible.Button
    Accessible.selected: current
    excludeSemantics: true

    ZuvoCard {
        id: card
        width: root.width
        height: 36 + 28
        bordered: root.current
        borderColor: ZuvoTheme.colors.primaryDeep

        Item {
            width: card.width - 28
            height: 36

            Row {
                objectName: "swatches"
                width: 58
                height: 36
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { width: 29; height: 36; color: root.palette.colors.primary }
                Rectangle { width: 29; height: 36; color: root.palette.colors.navy }
            }
            ZuvoLabel {
                anchors.left: parent.left
                anchors.leftMargin: 72
                anchors.verticalCenter: parent.verticalCenter
                text: root.palette.label
                style: ZuvoTheme.text.titleSmall.withWeight(root.current ? Font.Bold : Font.Normal)
            }
            ZuvoIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: root.current ? "check_circle" : "radio_button_unchecked"
                size: 20
                color: root.current ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.starEmpty
            }
        }
    }
}
