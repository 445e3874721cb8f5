pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A circular track with a gradient arc from 12 o'clock, counter-clockwise, and any content
// in its middle; announced as a Persian percentage.
Item {
    id: root
    property real value: 0
    property real size: 64
    property real stroke: 6
    property color trackColor: ZuvoTheme.neutral.starEmptyDisplay
    property string semanticLabel
    default property alias content: centre.data

    readonly property real fraction: Math.min(1, Math.max(0, value))
    readonly property string percentText: Fa.percent(Math.round(fraction * 100))

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: semanticLabel
    Accessible.description: percentText

    ZuvoRingPaint {
        objectName: "ring"
        anchors.fill: parent
        value: root.fraction
        stroke: root.stroke
        trackColor: root.trackColor
        startColor: ZuvoTheme.colors.primary
        endColor: ZuvoTheme.colors.primaryDark
    }
    Item {
        id: centre
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
