pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A grey block standing in for content while it loads; a light band sweeps across it
// towards the end edge every 1200 ms while it shows, unless motion is reduced (then it is
// flat).
ZuvoShimmerPaint {
    id: root
    readonly property bool running: sweep.running

    sweeping: sweep.running
    mirrored: LayoutMirroring.enabled
    Accessible.ignored: true

    NumberAnimation {
        id: sweep
        target: root
        property: "value"
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: !ZuvoTheme.reducedMotion && root.visible
    }
}
