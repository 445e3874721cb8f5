pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The files a message carries, one line each; they offer no action.
Column {
    id: root
    property list<ticketFile> files
    property bool darkBubble: false

    readonly property color _ink: darkBubble ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.colors.ink
    readonly property color _grey: darkBubble ? ZuvoTheme.neutral.onDarkGrey : ZuvoTheme.neutral.muted

    visible: files.length > 0
    spacing: 6

    Repeater {
        model: root.files
        Rectangle {
            id: sent
            required property ticketFile modelData
            objectName: "sentFile"
            width: root.width
            height: 34
            radius: 8
            color: root.darkBubble ? ZuvoTheme.neutral.onDark12 : ZuvoTheme.neutral.shade4
            ZuvoIcon {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                name: "insert_drive_file"
                size: 18
                color: root._grey
            }
            ZuvoLabel {
                id: size
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: sent.modelData.size
                style: ZuvoTheme.text.bodySmall.withSize(11).withColor(root._grey)
            }
            ZuvoLabel {
                objectName: "sentFileName"
                anchors.left: icon.right
                anchors.leftMargin: 6
                anchors.right: size.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: sent.modelData.name
                elide: Text.ElideRight
                maximumLineCount: 1
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(root._ink)
            }
        }
    }
}
