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

    ZuvoAppBar {
        id: bar
        width: parent.width
        title: root.title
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
