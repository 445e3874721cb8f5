pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens

// A thumb of the price slider: a white disc in a primary ring, with a soft halo while held.
Item {
    id: root
    property bool pressed: false
    implicitWidth: 18
    implicitHeight: 18

    Rectangle {
        anchors.centerIn: parent
        width: 28
        height: 28
        radius: 14
        color: ZuvoTheme.colors.primarySoft
        visible: root.pressed
    }
    Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: ZuvoTheme.neutral.surface
    }
    Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: ZuvoTheme.colors.primary
    }
}
