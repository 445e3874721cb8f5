pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// Shadow, fill and padded content: the body of cards, tiles and panels.
Item {
    id: root
    property zuvoBoxShadow shadow
    property color color: "transparent"
    property zuvoGradient gradient
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property real padding: 0
    default property alias content: body.data

    implicitWidth: (body.children.length > 0 ? body.children[0].implicitWidth : 0) + 2 * padding
    implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 2 * padding

    ZuvoShadow {
        anchors.fill: parent
        shadow: root.shadow
        radius: root.radius
    }
    ZuvoFill {
        anchors.fill: parent
        color: root.color
        gradient: root.gradient
        borderColor: root.borderColor
        borderWidth: root.borderWidth
        radius: root.radius
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
