pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// Darkens its content faintly under the mouse, without taking the pointer.
Item {
    id: root
    property real radius: 0
    default property alias content: body.data
    readonly property bool hovered: hover.hovered

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    HoverHandler { id: hover }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.hovered ? ZuvoTheme.neutral.shade2 : "transparent"
        Behavior on color {
            ColorAnimation {
                duration: ZuvoMotion.respecting(150)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZuvoMotion.standard
            }
        }
    }
    Item {
        id: body
        anchors.fill: parent
    }
}
