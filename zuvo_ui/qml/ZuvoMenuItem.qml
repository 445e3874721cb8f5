pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens

// An entry of a ZuvoMenu: its text from the start edge, and a rounded highlight under the
// entry the pointer or the keys are on.
MenuItem {
    id: root
    height: 40
    leftPadding: 18
    rightPadding: 18
    contentItem: ZuvoLabel {
        text: root.text
        style: ZuvoTheme.text.bodyMedium.withSize(13).withWeight(400)
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        objectName: "highlight"
        x: 6
        width: root.width - 12
        height: root.height
        implicitWidth: 188
        radius: 8
        color: root.highlighted ? ZuvoTheme.colors.primarySoft : "transparent"
        border.width: root.highlighted ? 1 : 0
        border.color: ZuvoTheme.colors.primaryTint
    }
}
