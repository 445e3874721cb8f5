pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A page's white, flat app bar: its title at the start edge over a hairline.
Rectangle {
    id: root

    property string title

    objectName: "appBar"
    implicitHeight: 56
    color: ZuvoTheme.neutral.surface

    ZuvoLabel {
        objectName: "appBarTitle"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        style: ZuvoTheme.text.titleMedium.withSize(16).withWeight(Font.Bold)
               .withColor(ZuvoTheme.colors.ink)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZuvoTheme.neutral.hairline
    }
}
