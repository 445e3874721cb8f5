pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A short status word on its tint.
Rectangle {
    id: root
    property string label
    property zuvoStatusStyle statusStyle

    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 6
    radius: 8
    color: statusStyle.background

    ZuvoLabel {
        id: text
        anchors.centerIn: parent
        text: root.label
        style: ZuvoTheme.text.labelSmall
        color: root.statusStyle.foreground
    }
}
