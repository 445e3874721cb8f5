pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The badges in rows of three on the warm panel; a shimmer skeleton while there is no board.
ZuvoCard {
    id: root

    required property dashboardHeader header
    required property RowList badges

    readonly property bool _hasBoard: header.hasBadges

    gradient: ZuvoTheme.gradients.warmPanel
    padding: 18
    implicitHeight: body.implicitHeight + 2 * padding

    Column {
        id: body
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: heading.implicitHeight
            ZuvoLabel {
                id: heading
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
                anchors.verticalCenter: heading.verticalCenter
                text: root.header.badgeCount
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
            Shimmer {
                visible: !root._hasBoard
                anchors.right: parent.right
                anchors.verticalCenter: heading.verticalCenter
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
        Grid {
            visible: root._hasBoard
            width: body.width
            columns: 3
            spacing: 12
            Repeater {
                model: root.badges
                BadgeTile {
                    width: (body.width - 24) / 3
                }
            }
        }
    }
}
