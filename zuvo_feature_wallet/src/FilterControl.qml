pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The face the statement's filter chips share: icon, label and an optional trailing icon,
// tinted while active.
ShellTappable {
    id: root

    property bool active: false
    property string icon
    property string label
    property string trailingIcon

    readonly property color _ink: active ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.filterInk

    radius: 11
    minSize: 44
    semanticLabel: tooltip
    implicitWidth: face.implicitWidth
    implicitHeight: 44

    Rectangle {
        id: face
        implicitWidth: faceRow.implicitWidth + 28
        implicitHeight: 44
        radius: 11
        color: root.active ? ZuvoTheme.colors.primarySoft
                           : root.hovered ? ZuvoTheme.colors.infoBg : ZuvoTheme.neutral.surface
        border.color: root.active ? ZuvoTheme.colors.primaryTint : ZuvoTheme.neutral.fieldBorder
        Behavior on color {
            ColorAnimation {
                duration: ZuvoMotion.respecting(150)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZuvoMotion.standard
            }
        }

        Row {
            id: faceRow
            anchors.centerIn: parent
            spacing: 8
            ZuvoIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 16
                color: root._ink
            }
            ZuvoLabel {
                objectName: "controlLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                elide: Text.ElideRight
                maximumLineCount: 1
                style: ZuvoTheme.text.labelLarge.withColor(root._ink)
            }
            ZuvoIcon {
                visible: root.trailingIcon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.trailingIcon
                size: 16
                color: root._ink
            }
        }
    }
}
