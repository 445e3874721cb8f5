import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The live dot: a red circle whose glow pulses every 2 s while it shows; still and without
// glow when motion is reduced. It rests, at the start of its cycle, while `inView` is false
// (scrolled away) or its window is hidden or minimised.
Item {
    id: root

    property bool inView: true

    // The glow moves in 25 steps a second: as smooth to the eye as every frame, and the
    // window redraws half as often.
    readonly property real pulse: Math.floor(_phase * 50) / 50
    property real _phase: 0
    readonly property int _period: ZuvoMotion.respecting(2000)

    width: 11
    height: 11

    NumberAnimation on _phase {
        id: pulsing
        from: 0
        to: 1
        duration: 2000
        loops: Animation.Infinite
        running: root._period > 0 && root.visible && root.inView
                 && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized
        onRunningChanged: if (!running) root._phase = 0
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
