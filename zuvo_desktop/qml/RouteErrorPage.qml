pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// A location that matches no route, or whose redirects do not settle.
Item {
    id: page

    required property RouteEntry entry

    objectName: "routeError"

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.neutral.page
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 560)
        spacing: 14

        ZuvoLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "این صفحه پیدا نشد"
            style: ZuvoTheme.text.headlineSmall
        }
        ZuvoLabel {
            objectName: "location"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: "\u2066" + page.entry.location + "\u2069"
            style: ZuvoTheme.text.bodyMedium.latin()
            color: ZuvoTheme.neutral.muted
        }
        Item {
            width: 1
            height: 10
        }
        RouteButton {
            objectName: "backToDashboard"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "بازگشت به داشبورد"
            onActivated: page.entry.go("/dashboard")
        }
    }
}
