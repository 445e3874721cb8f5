pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The page's box below the top bar: padded by 26, at most 1180 wide and centred at the
// widest windows. It does not scroll; each page scrolls by itself.
Rectangle {
    id: root
    default property alias content: page.data
    readonly property real maxWidth: ZuvoShellBreakpoint.contentMaxWidth(Window.width)

    objectName: "contentRegion"
    color: ZuvoTheme.neutral.page

    Item {
        id: padded
        anchors.fill: parent
        anchors.margins: 26

        Item {
            id: page
            objectName: "contentPage"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.maxWidth > 0 ? Math.min(padded.width, root.maxWidth) : padded.width
        }
    }
}
