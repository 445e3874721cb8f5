pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import QtQuick.Templates as T

// The pages' scroll bar: 4 thick, 3 off the edge, darker under the pointer. Other bars
// build on it with their own handle.
T.ScrollBar {
    id: bar
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    padding: 3
    // A vertical bar's lane at the end edge of its view: content kept out of it (from
    // `contentStart`, `lane` narrower) is never covered by the bar.
    readonly property real lane: orientation === Qt.Vertical ? implicitWidth : 0
    readonly property real contentStart: mirrored ? lane : 0
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 8
        color: bar.hovered || bar.pressed ? ZuvoTheme.neutral.shellThumbActive : ZuvoTheme.neutral.shellThumb
        opacity: bar.policy === T.ScrollBar.AlwaysOn || bar.size < 1.0 ? 1 : 0
    }
    background: Item {}
}
