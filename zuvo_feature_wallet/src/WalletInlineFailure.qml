pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A failure inside a dialog: the error icon and the message on the danger tint.
Rectangle {
    id: root

    property string message

    implicitHeight: line.implicitHeight + 20
    radius: 10
    color: ZuvoTheme.neutral.dangerBg

    Row {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 12
        spacing: 8
        ZuvoIcon {
            name: "error_outline"
            size: 18
            color: ZuvoTheme.neutral.danger
        }
        ZuvoLabel {
            objectName: "inlineFailure"
            width: line.width - 26
            wrapMode: Text.WordWrap
            text: root.message
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
        }
    }
}
