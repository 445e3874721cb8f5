pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The live dot: a red circle whose glow pulses every 2 s while it shows; still and without
// glow when motion is reduced. It rests, at the start of its cycle, while `inView` is false
// (scrolled away) or its window is hidden or minimised.
Item {
    id: root

    property bool inView: true

    // From 0 to 1 over 2 s, then again from 0, in 25 steps a second; 0 at rest.
    property real pulse: 0
    readonly property int _period: ZuvoMotion.respecting(2000)
    property double _from: 0

    width: 11
    height: 11

    // A timer rather than an animation: the window then draws the 25 steps a second and
    // nothing between them, and only the dot's corner of it.
    Timer {
        interval: 40
        repeat: true
        running: root._period > 0 && root.visible && root.inView
                 && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized
        onRunningChanged: {
            root._from = Date.now();
            root.pulse = 0;
        }
        onTriggered: root.pulse = Math.floor((Date.now() - root._from) % 2000 / 40) / 50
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
        color: ZuvoTheme.neutral.danger
    }
}
