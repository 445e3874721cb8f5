pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The post's headings beside the article; the one being read is marked.
Item {
    id: root

    signal chosen(int index)

    property RowList entries
    property int activeIndex: -1

    implicitHeight: column.implicitHeight + 32

    ZuvoShadow {
        anchors.fill: parent
        shadow: ZuvoTheme.shadows.stickyAside
        radius: 18
    }
    ZuvoFill {
        anchors.fill: parent
        color: ZuvoTheme.neutral.surface
        borderColor: ZuvoTheme.neutral.hairline
        borderWidth: 1
        radius: 18
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 4

        ZuvoLabel {
            width: parent.width
            text: "فهرست مطالب"
            style: ZuvoTheme.text.titleSmall.withSize(13).withWeight(Font.Bold)
            bottomPadding: 6
        }
        Repeater {
            model: root.entries
            ShellTappable {
                id: entry
                required property int position
                required property string heading
                required property int level
                readonly property bool active: position === root.activeIndex
                objectName: active ? "article-toc-active" : "toc" + position
                width: column.width
                implicitHeight: label.implicitHeight + 14
                radius: 8
                semanticLabel: entry.heading
                Accessible.selected: active
                onTapped: root.chosen(entry.position)

                Item {
                    anchors.fill: parent
                    Rectangle {
                        anchors.left: parent.left
                        width: 2
                        height: parent.height
                        color: entry.active ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.hairline
                    }
                    ZuvoLabel {
                        id: label
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 10 + 12 * Math.max(0, Math.min(1, entry.level - 2))
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: entry.heading
                        style: ZuvoTheme.text.bodyMedium.withSize(12.5).withLineHeight(1.7)
                               .withWeight(entry.active ? Font.Bold : Font.Medium)
                               .withColor(entry.active ? ZuvoTheme.colors.primaryDeep
                                          : entry.hovered ? ZuvoTheme.colors.ink
                                                          : ZuvoTheme.neutral.secondaryText)
                    }
                }
            }
        }
    }
}
