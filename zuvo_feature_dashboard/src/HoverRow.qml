pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A tappable row of a panel whose background tints while hovered; `ruled` draws the thin rule
// above it, indented 16 at both ends.
ShellTappable {
    id: root

    property bool ruled: false
    default property alias face: inner.data

    width: parent ? parent.width : 0
    height: implicitHeight

    content: [
        Rectangle {
            anchors.fill: parent
            color: root.hovered ? ZuvoTheme.neutral.page : ZuvoTheme.neutral.surface
            Behavior on color {
                ColorAnimation {
                    duration: ZuvoMotion.respecting(150)
                }
            }
        },
        Rectangle {
            visible: root.ruled
            x: 16
            width: parent.width - 32
            height: 1
            color: ZuvoTheme.neutral.disabledBorder
        },
        Item {
            id: inner
            anchors.fill: parent
        }
    ]
}
