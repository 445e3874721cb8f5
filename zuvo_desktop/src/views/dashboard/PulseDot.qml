import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The live dot: a red circle whose glow pulses every 2 s while it shows; still and without
// glow when motion is reduced.
Item {
    id: root

    property real pulse: 0
    readonly property int _period: ZuvoMotion.respecting(2000)

    width: 11
    height: 11

    NumberAnimation on pulse {
        id: pulsing
        from: 0
        to: 1
        duration: 2000
        loops: Animation.Infinite
        running: root._period > 0 && root.visible
        onRunningChanged: if (!running) root.pulse = 0
    }

    ZuvoShadow {
        anchors.fill: parent
        radius: 5.5
        visible: root._period > 0
        shadow: ZuvoTheme.shadows.glowPulse(root.pulse)
    }
    Rectangle {
        anchors.fill: parent
        radius: 5.5
        color: "#D9534F"
    }
}
