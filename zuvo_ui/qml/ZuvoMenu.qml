pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens

// A menu in the kit's look: a rounded surface with a hairline border and the panel shadow.
// Its entries (ZuvoMenuItem) span its width, so the menu's edges are theirs; their highlight is
// inset.
Menu {
    id: root
    topPadding: 6
    bottomPadding: 6
    leftPadding: 0
    rightPadding: 0
    background: Item {
        implicitWidth: 200
        ZuvoShadow {
            anchors.fill: parent
            shadow: ZuvoTheme.shadows.panel
        }
        Rectangle {
            objectName: "menuSurface"
            anchors.fill: parent
            radius: 12
            color: ZuvoTheme.neutral.surface
            border.width: 1
            border.color: ZuvoTheme.neutral.hairline
        }
    }
}
