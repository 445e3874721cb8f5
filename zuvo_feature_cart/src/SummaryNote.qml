pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A full-width note under the summary's figures.
Rectangle {
    id: root

    property string text
    property zuvoStatusStyle tone

    implicitHeight: label.implicitHeight + 16
    radius: 10
    color: tone.background

    ZuvoLabel {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.text
        style: ZuvoTheme.text.labelLarge.withColor(root.tone.foreground)
    }
}
