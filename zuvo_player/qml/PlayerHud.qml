pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Player
import Zuvo.Ui

// The passing indicator of a level (the volume): an icon, a percent and a thin bar.
Rectangle {
    id: root

    // 0 volume, 1 brightness, 2 speed.
    property int kind: 0
    property real value: 0

    readonly property string label: PlayerCopy.levelPercent(value)

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: ZuvoTheme.neutral.blackVeil60

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            LayoutMirroring.enabled: false
            ZuvoIcon {
                name: root.kind === 1 ? "brightness_6" : root.kind === 2 ? "fast_forward"
                                                                          : "volume_up"
                size: 18
                color: ZuvoTheme.neutral.inverseInk
            }
            ZuvoLabel {
                objectName: "hudLabel"
                text: root.label
                style: ZuvoTheme.text.labelSmall
                color: ZuvoTheme.neutral.inverseInk
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            width: 108
            height: 3
            LayoutMirroring.enabled: false
            Rectangle {
                anchors.fill: parent
                radius: 1.5
                color: ZuvoTheme.neutral.whiteVeil25
            }
            ZuvoFill {
                objectName: "hudBar"
                mirrored: false
                width: parent.width * Math.min(1, Math.max(0, root.value))
                height: parent.height
                radius: 1.5
                gradient: ZuvoTheme.gradients.progressFill
                visible: width > 0
            }
        }
    }
}
