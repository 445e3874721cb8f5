pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The shape of a course card while the first page loads.
ZuvoCard {
    id: root
    radius: 18
    padding: 0
    bordered: true
    implicitHeight: Math.round(width * 9 / 16) + 138

    Item {
        width: root.width
        height: root.height
        Shimmer {
            width: parent.width
            height: Math.round(parent.width * 9 / 16)
        }
        Column {
            x: 14
            y: Math.round(root.width * 9 / 16) + 14
            width: parent.width - 28
            spacing: 8
            Shimmer { width: parent.width; height: 15 }
            Shimmer { width: 150; height: 12 }
            Item { width: 1; height: 6 }
            Rectangle { width: parent.width; height: 1; color: ZuvoTheme.neutral.hairline }
            Item {
                width: parent.width
                height: 44
                Shimmer { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; width: 110; height: 15 }
                Shimmer { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 34 }
            }
        }
    }
}
