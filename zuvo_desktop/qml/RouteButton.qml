pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A plain filled button of the routed fallback pages.
Pressable {
    id: button

    property string text
    // Latin text (a location) reads left to right.
    property bool latin: false

    semanticLabel: text
    radius: 10
    implicitWidth: Math.max(44, label.implicitWidth + 28)
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: ZuvoTheme.colors.primary

        ZuvoLabel {
            id: label
            anchors.centerIn: parent
            text: button.latin ? "\u2066" + button.text + "\u2069" : button.text
            style: button.latin ? ZuvoTheme.text.labelLarge.latin() : ZuvoTheme.text.labelLarge
            color: ZuvoTheme.neutral.onAccent
        }
    }
}
