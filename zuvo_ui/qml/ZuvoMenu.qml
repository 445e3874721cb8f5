pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens

// A menu in the kit's look: a rounded surface with a hairline border and the panel shadow,
// its entries (ZuvoMenuItem) inset from its edges.
Menu {
    id: root
    padding: 6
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
