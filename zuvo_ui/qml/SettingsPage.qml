pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// A page with a white app bar and one scrolling column on the light page background.
Rectangle {
    id: root

    property string title
    default property alias content: body.data

    color: ZuvoTheme.neutral.page

    Rectangle {
        id: bar
        objectName: "appBar"
        width: parent.width
        height: 56
        color: "white"
        ZuvoLabel {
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

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: 16
            y: 16
            width: scroller.width - 32
        }
    }
}
