pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A ZuvoToolTip's bubble, over the whole window.
Rectangle {
    id: bubble
    required property ZuvoToolTip tip

    visible: tip._shown
    z: 10000
    width: label.implicitWidth + 16
    height: label.implicitHeight + 10
    radius: 6
    color: ZuvoTheme.colors.ink
    opacity: 0.92
    Accessible.ignored: true

    ZuvoLabel {
        id: label
        anchors.centerIn: parent
        text: bubble.tip.text
        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.inverseInk)
    }
}
