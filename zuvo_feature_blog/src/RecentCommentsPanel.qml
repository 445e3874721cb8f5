pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The latest comments across the blog; one without its post does nothing on tap.
Column {
    id: root

    signal open(string slug)

    property RowList comments

    SectionHeader {
        width: parent.width
        title: "دیدگاه‌های اخیر"
    }
    Repeater {
        model: root.comments
        ShellTappable {
            id: row
            required property double commentId
            required property string author
            required property string body
            required property string slug
            objectName: "recent-" + commentId
            width: root.width
            implicitHeight: Math.max(34, texts.implicitHeight) + 16
            radius: 8
            tappable: row.slug !== ""
            semanticLabel: row.author
            onTapped: root.open(row.slug)

            Item {
                anchors.fill: parent
                HoverTint {
                    anchors.fill: parent
                    radius: 8
                    visible: row.tappable
                }
                ZuvoAvatar {
                    id: avatar
                    anchors.left: parent.left
                    y: 8
                    size: 30
                    name: row.author
                }
                Column {
                    id: texts
                    anchors.left: avatar.right
                    anchors.right: parent.right
                    anchors.leftMargin: 10
                    y: 8
                    ZuvoLabel {
                        width: parent.width
                        text: row.author
                        style: ZuvoTheme.text.labelLarge.withSize(11.5).withWeight(Font.Bold)
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: row.body
                        style: ZuvoTheme.text.labelLarge.withSize(11).withLineHeight(1.7)
                               .withColor(ZuvoTheme.neutral.secondaryText)
                    }
                }
            }
        }
    }
}
