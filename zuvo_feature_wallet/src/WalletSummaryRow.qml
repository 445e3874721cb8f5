pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A muted label at the start and its value at the end side.
Item {
    id: root

    property string label
    property string value
    property bool bold: false
    property bool latin: false

    implicitHeight: Math.max(caption.implicitHeight, shown.implicitHeight)

    ZuvoLabel {
        id: caption
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
    }
    PersianLtrText {
        id: shown
        objectName: "summaryValue"
        visible: root.latin
        // Not mirrored: its left is the end side.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        style: ZuvoTheme.text.bodyMedium.latin()
    }
    ZuvoLabel {
        visible: !root.latin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        style: root.bold ? ZuvoTheme.text.bodyMedium.withWeight(Font.Bold)
                         : ZuvoTheme.text.bodyMedium
    }
}
