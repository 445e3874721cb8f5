pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The badges in rows of three on the warm panel; a shimmer skeleton while there is no board.
ZuvoCard {
    id: root

    property var board // {count, rows} or undefined

    readonly property bool _hasBoard: board !== undefined && board !== null

    gradient: ZuvoTheme.gradients.warmPanel
    padding: 18
    implicitHeight: body.implicitHeight + 2 * padding

    Column {
        id: body
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: header.implicitHeight
            ZuvoLabel {
                id: header
                anchors.left: parent.left
                anchors.right: count.left
                text: "نشان‌های شما"
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                       .withColor(ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                id: count
                objectName: "badgeCount"
                visible: root._hasBoard
                anchors.right: parent.right
                anchors.verticalCenter: header.verticalCenter
                text: root._hasBoard ? root.board.count : ""
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
            Shimmer {
                visible: !root._hasBoard
                anchors.right: parent.right
                anchors.verticalCenter: header.verticalCenter
                width: 48
                height: 12
            }
        }
        Repeater {
            model: root._hasBoard ? 0 : 2
            Row {
                width: body.width
                spacing: 12
                Repeater {
                    model: 3
                    Shimmer {
                        width: (body.width - 24) / 3
                        height: 54
                    }
                }
            }
        }
        Repeater {
            model: root._hasBoard ? root.board.rows : []
            Row {
                id: badgeRow
                required property var modelData
                readonly property var badges: badgeRow.modelData
                width: body.width
                spacing: 12
                Repeater {
                    model: badgeRow.badges
                    BadgeTile {
                        id: tile
                        required property var modelData
                        width: (body.width - 24) / 3
                        badge: tile.modelData
                    }
                }
            }
        }
    }
}
