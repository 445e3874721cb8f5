pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A thin rounded bar filled from the start edge (the right in the right-to-left layout)
// with the palette's progress gradient; announced as the rounded percentage, "43%".
ZuvoBarPaint {
    id: root
    property string semanticLabel
    readonly property real fraction: Math.min(1, Math.max(0, value))
    readonly property string percentText: Math.round(fraction * 100) + "%"

    implicitHeight: 6
    radius: 6
    trackColor: ZuvoTheme.neutral.starEmptyDisplay
    gradient: ZuvoTheme.gradients.progressFill
    mirrored: LayoutMirroring.enabled

    Accessible.role: Accessible.ProgressBar
    Accessible.name: semanticLabel
    Accessible.description: percentText
}
