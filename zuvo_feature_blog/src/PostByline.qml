pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The author's avatar and name over the date and reading time; the meta line alone when the
// post names no author.
Row {
    id: root

    property string author
    property string meta
    property real nameSize: 13.5

    spacing: 10

    ZuvoAvatar {
        visible: root.author !== ""
        name: root.author
        size: 34
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        ZuvoLabel {
            anchors.left: parent.left
            visible: root.author !== ""
            text: root.author
            style: ZuvoTheme.text.titleSmall.withSize(root.nameSize).withWeight(Font.Bold)
        }
        ZuvoLabel {
            anchors.left: parent.left
            objectName: "postMeta"
            text: root.meta
            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
        }
    }
}
