pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The square icon-only button with a tooltip. `actionable: false` is the button without an
// action: dimmed to 0.45, no hand cursor, yet its tooltip still shows on hover.
Item {
    id: root

    signal clicked()

    // A Material Icons ligature name.
    property string icon
    // Tooltip text and accessibility label.
    property string tooltip
    property real size: 36
    property bool tinted: true
    property color color: ZuvoTheme.colors.info
    property bool actionable: true

    implicitWidth: pressable.implicitWidth
    implicitHeight: pressable.implicitHeight

    // Outside the pressable: a disabled item gets no hover.
    HoverHandler {
        id: hover
    }

    Pressable {
        id: pressable
        objectName: "pressable"
        anchors.fill: parent
        enabled: root.actionable
        enforceMinSize: true
        radius: 10
        semanticLabel: root.tooltip
        excludeSemantics: true
        hoverEffect: true
        onActivated: root.clicked()

        ZuvoFill {
            objectName: "square"
            implicitWidth: root.size
            implicitHeight: root.size
            radius: 10
            color: root.tinted ? ZuvoTheme.colors.infoBg : "transparent"
            opacity: root.actionable ? 1 : 0.45

            ZuvoIcon {
                anchors.centerIn: parent
                name: root.icon
                size: Math.round(root.size / 2)
                color: root.color
            }
        }
    }

    ZuvoToolTip {
        objectName: "tooltip"
        text: root.tooltip
        hovered: hover.hovered
    }
}
