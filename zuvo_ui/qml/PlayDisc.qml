pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The round play button over media: white, or the action gradient with its shadow when
// `accent`. The triangle points right in either direction.
Item {
    id: root
    property real size: 44
    property string semanticLabel
    // The glyph colour; it follows `accent` unless given.
    property color color: accent ? ZuvoTheme.neutral.onAccent : ZuvoTheme.colors.primaryDark
    property bool accent: false

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel

    ZuvoShadow {
        anchors.fill: parent
        visible: root.accent
        shadow: ZuvoTheme.shadows.mediaDisc
        radius: root.size / 2
    }
    ZuvoFill {
        anchors.fill: parent
        radius: root.size / 2
        color: root.accent ? "transparent" : ZuvoTheme.neutral.whiteVeil94
        gradient: root.accent ? ZuvoTheme.gradients.primaryAction : root._none
    }
    property zuvoGradient _none

    ZuvoPlayGlyph {
        objectName: "glyph"
        anchors.centerIn: parent
        width: 0.34 * root.size
        height: width
        color: root.color
    }
}
