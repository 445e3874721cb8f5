pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A short word in its own colours.
Rectangle {
    id: root
    property string label
    property color foreground

    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: 8

    ZuvoLabel {
        id: text
        anchors.centerIn: parent
        text: root.label
        style: ZuvoTheme.text.labelSmall
        color: root.foreground
    }
}
