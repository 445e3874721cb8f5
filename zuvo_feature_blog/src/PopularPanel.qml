pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The most-read posts, numbered from one.
Column {
    id: root

    signal open(string slug)

    property RowList posts

    SectionHeader {
        width: parent.width
        title: "پرخواننده‌ترین‌ها"
    }
    Repeater {
        model: root.posts
        ShellTappable {
            id: row
            required property string slug
            required property string title
            required property int rank
            required property int index
            objectName: "popular-" + slug
            width: root.width
            implicitHeight: Math.max(rankLabel.implicitHeight, titleLabel.implicitHeight) + 20
            radius: 8
            semanticLabel: row.title
            onTapped: root.open(row.slug)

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
                    id: rankLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    y: 10
                    width: 28
                    text: Fa.number(row.rank)
                    style: ZuvoTheme.text.titleMedium.withSize(19).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.neutral.rankWarm)
                }
                ZuvoLabel {
                    id: titleLabel
                    anchors.left: rankLabel.right
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    y: 10
                    wrapMode: Text.WordWrap
                    text: row.title
                    style: ZuvoTheme.text.bodyMedium.withSize(12.5).withLineHeight(1.7)
                }
            }
        }
    }
}
