pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A thin indeterminate bar: the primary colour sweeping over a light track.
Rectangle {
    id: root

    implicitHeight: 2
    radius: 6
    color: ZuvoTheme.neutral.starEmptyDisplay
    clip: true

    Rectangle {
        id: sweep
        width: root.width * 0.35
        height: root.height
        radius: root.radius
        color: ZuvoTheme.colors.primary
        // Reduced motion keeps it still at the start edge.
        x: LayoutMirroring.enabled ? root.width - width : 0

        NumberAnimation on x {
            running: root.visible && !ZuvoTheme.reducedMotion
            loops: Animation.Infinite
            from: -sweep.width
            to: root.width
            duration: 1100
        }
    }
}
