pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The on/off switch. The caller owns `value` and takes toggled(next). In the right-to-left
// layout the knob sits at the left when on.
Item {
    id: root

    signal toggled(bool value)

    property bool value: false
    // For assistive technologies.
    property string label

    readonly property int _duration: ZuvoMotion.respecting(180)
    property zuvoGradient _noGradient

    implicitWidth: pressable.implicitWidth
    implicitHeight: pressable.implicitHeight
    opacity: enabled ? 1 : 0.45

    Pressable {
        id: pressable
        objectName: "pressable"
        anchors.fill: parent
        enforceMinSize: true
        radius: 12
        semanticLabel: root.label
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.value
        onActivated: root.toggled(!root.value)

        Item {
            implicitWidth: 42
            implicitHeight: 24
            Accessible.ignored: true

            ZuvoFill {
                anchors.fill: parent
                radius: 12
                gradient: ZuvoTheme.gradients.primaryAction
                opacity: root.value ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: root._duration
                        easing.type: Easing.OutQuad
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: ZuvoTheme.neutral.toggleOff
                opacity: root.value ? 0 : 1
                Behavior on opacity {
                    NumberAnimation {
                        duration: root._duration
                        easing.type: Easing.OutQuad
                    }
                }
            }
            Item {
                id: knob
                objectName: "knob"
                width: 18
                height: 18
                y: 3
                // Start edge is the right in the mirrored layout; on moves to the end edge.
                readonly property real startX: LayoutMirroring.enabled ? parent.width - 3 - width : 3
                readonly property real endX: LayoutMirroring.enabled ? 3 : parent.width - 3 - width
                x: root.value ? endX : startX
                Behavior on x {
                    NumberAnimation {
                        duration: root._duration
                        easing.type: Easing.OutQuad
                    }
                }
                ZuvoShadow {
                    anchors.fill: parent
                    shadow: ZuvoTheme.shadows.card
                    radius: 9
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 9
                    color: ZuvoTheme.neutral.surface
                }
            }
        }
    }
}
