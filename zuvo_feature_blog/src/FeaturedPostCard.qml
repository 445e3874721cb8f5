pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// The first post of the list when it is featured: cover at the start, then kind, title,
// excerpt and byline.
ZuvoCard {
    id: root

    signal open(string slug)

    property postCard post

    objectName: "featured-" + post.slug
    tappable: true
    bordered: true
    radius: 18
    padding: 0
    semanticLabel: post.title
    implicitHeight: Math.max(260, body.implicitHeight + 48)
    onTapped: root.open(root.post.slug)

    Item {
        anchors.fill: parent

        ZuvoImage {
            id: media
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.min(root.width * 0.42, 300)
            radius: 18
            url: root.post.cover
            semanticLabel: root.post.title
        }
        Rectangle {
            anchors.right: media.right
            anchors.top: media.top
            anchors.rightMargin: 14
            anchors.topMargin: 14
            width: badgeText.implicitWidth + 20
            height: 26
            radius: 13
            color: ZuvoTheme.colors.primary
            ZuvoLabel {
                id: badgeText
                anchors.centerIn: parent
                text: "مقالهٔ ویژه"
                style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold).withColor(ZuvoTheme.colors.ink)
            }
        }

        Column {
            id: body
            anchors.left: media.right
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            ZuvoBadge {
                anchors.left: parent.left
                visible: root.post.kindLabel !== ""
                label: root.post.kindLabel
                statusStyle: ZuvoTheme.colors.tint(root.post.tint)
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.post.title
                style: ZuvoTheme.text.titleLarge.withSize(21).withWeight(Font.Bold)
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: root.post.excerpt
                style: ZuvoTheme.text.bodyMedium.withSize(13.5).withLineHeight(2.0)
                       .withColor(ZuvoTheme.neutral.secondaryText)
            }
            PostByline {
                width: parent.width
                author: root.post.author
                meta: root.post.meta
            }
        }
    }
}
