pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The keyboard focus outline: 4 px outside the content, 2 px in the palette's primary,
// corners of radius + 4; it never takes pointer input.
Item {
    id: root
    property bool focused: false
    property real radius: 0
    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -4
        visible: root.focused
        color: "transparent"
        border.width: 2
        border.color: ZuvoTheme.colors.primary
        radius: root.radius + 4
    }
}
