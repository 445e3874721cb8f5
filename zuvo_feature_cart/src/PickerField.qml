pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A labelled box that opens a list to pick from.
Column {
    id: root

    signal tapped()

    property string label
    property string value
    property string placeholder
    property string errorText

    spacing: 6

    ZuvoLabel {
        width: parent.width
        text: root.label
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
    ShellTappable {
        id: box
        objectName: "pickerBox"
        width: parent.width
        height: 52
        radius: 12
        tappable: root.enabled
        semanticLabel: root.value !== "" ? root.label + " " + root.value : root.label
        onTapped: root.tapped()

        Rectangle {
            width: box.width
            height: box.height
            radius: 12
            color: root.enabled ? ZuvoTheme.neutral.surface : ZuvoTheme.neutral.page
            border.width: 1
            border.color: root.errorText !== "" ? ZuvoTheme.neutral.danger : ZuvoTheme.neutral.hairline
            ZuvoLabel {
                objectName: "pickerValue"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: root.value !== "" ? root.value : root.placeholder
                style: root.value !== "" ? ZuvoTheme.text.bodyMedium
                                         : ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.faint)
            }
            ZuvoIcon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                size: 20
                color: ZuvoTheme.neutral.muted
            }
        }
    }
    ZuvoLabel {
        width: parent.width
        visible: root.errorText !== ""
        text: root.errorText
        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.danger)
    }
}
