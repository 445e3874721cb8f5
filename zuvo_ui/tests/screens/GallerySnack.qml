pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A page with the snack bar at its bottom.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page

    ZuvoLabel {
        x: 32
        y: 32
        width: page.width - 64
        text: "درس اول: الفبای فارسی"
        style: ZuvoTheme.text.headlineSmall
    }
    ZuvoButton {
        anchors.left: parent.left
        anchors.leftMargin: 32
        y: 80
        label: "کپی لینک درس"
        icon: "link"
        variant: ZuvoButton.Outlined
    }
    ZuvoSnackHost {}
}
