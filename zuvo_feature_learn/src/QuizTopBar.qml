pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The quiz's title on one line, with the close button at the start.
Item {
    id: bar

    signal back()

    property string title

    width: parent ? parent.width : 0
    height: 56

    ZuvoIconButton {
        id: close
        objectName: "close"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_forward"
        tooltip: "بستن"
        size: 48
        onClicked: bar.back()
    }
    ZuvoLabel {
        anchors.left: close.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        maximumLineCount: 1
        style: ZuvoTheme.text.titleMedium
    }
}
