pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The most-read posts, numbered from one.
Column {
    id: root

    signal open(string slug)

    property var posts: []

    SectionHeader {
        width: parent.width
        title: "پرخواننده‌ترین‌ها"
    }
    Repeater {
        model: root.posts
        ShellTappable {
            id: row
            required property var modelData
            required property int index
            objectName: "popular-" + modelData.slug
            width: root.width
            implicitHeight: Math.max(rank.implicitHeight, title.implicitHeight) + 20
            radius: 8
            semanticLabel: modelData.title
            onTapped: root.open(modelData.slug)

            Item {
                anchors.fill: parent
                HoverTint {
                    anchors.fill: parent
                    radius: 8
                }
                Rectangle {
                    visible: row.index > 0
                    width: parent.width
                    height: 1
                    color: ZuvoTheme.neutral.hairline
                }
                ZuvoLabel {
                    id: rank
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    y: 10
                    width: 28
                    text: Fa.number(row.modelData.rank)
                    style: ZuvoTheme.text.titleMedium.withSize(19).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.neutral.rankWarm)
                }
                ZuvoLabel {
                    id: title
                    anchors.left: rank.right
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    y: 10
                    wrapMode: Text.WordWrap
                    text: row.modelData.title
                    style: ZuvoTheme.text.bodyMedium.withSize(12.5).withLineHeight(1.7)
                }
            }
        }
    }
}
