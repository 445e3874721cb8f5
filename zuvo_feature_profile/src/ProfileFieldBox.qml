pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// A labelled box that shows a value or a placeholder and answers a tap; inert when disabled.
Column {
    id: root

    signal tapped()

    property string label
    property string value
    property string placeholder
    property bool boxEnabled: true
    property string trailingIcon

    spacing: 6

    ZuvoLabel {
        width: parent.width
        text: root.label
        style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(Font.Medium).withColor(ZuvoTheme.neutral.muted)
    }
    ShellTappable {
        id: box
        width: parent.width
        radius: 12
        tappable: root.boxEnabled
        semanticLabel: root.value !== "" ? root.label + " " + root.value : root.label
        onTapped: root.tapped()
        Rectangle {
            width: box.width
            implicitHeight: Math.max(52, shown.implicitHeight + 24)
            radius: 12
            color: root.boxEnabled ? ZuvoTheme.neutral.surface : ZuvoTheme.neutral.fieldDisabled
            border.width: 1
            border.color: root.boxEnabled && box.hovered ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.hairline
            ZuvoLabel {
                id: shown
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: icon.visible ? icon.left : parent.right
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                elide: Text.ElideRight
                text: root.value !== "" ? root.value : root.placeholder
                style: ZuvoTheme.text.bodyMedium.withSize(13.5).withWeight(Font.Medium)
                       .withColor(root.value !== "" ? ZuvoTheme.colors.ink : ZuvoTheme.neutral.faint)
            }
            ZuvoIcon {
                id: icon
                visible: root.trailingIcon !== ""
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 14
                name: root.trailingIcon
                size: 18
                color: root.boxEnabled ? ZuvoTheme.neutral.muted : ZuvoTheme.neutral.disabledText
            }
        }
    }
}
