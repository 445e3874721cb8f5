pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One post of the grid: a 2:1 cover with its kind and a play mark for a video, the title and,
// under a thin line, the date and reading time.
ZuvoCard {
    id: root

    signal open(string slug)

    property var post: ({})

    objectName: "card-" + (post.slug || "")
    tappable: true
    bordered: true
    radius: 15
    padding: 0
    semanticLabel: post.title || ""
    implicitHeight: content.implicitHeight
    onTapped: root.open(root.post.slug)

    Column {
        id: content
        width: parent.width
        height: parent.height

        ZuvoImage {
            id: cover
            width: parent.width
            height: width / 2
            radius: 15
            url: root.post.cover || ""
            overlay: PlayDisc {
                visible: root.post.hasVideo === true
                size: 42
                accent: true
                semanticLabel: "ویدیو"
            }
            ZuvoBadge {
                visible: (root.post.kindLabel || "") !== ""
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                label: root.post.kindLabel || ""
                statusStyle: ZuvoTheme.colors.tint(root.post.tint || "")
            }
        }
        Item {
            width: parent.width
            height: Math.max(title.implicitHeight + 28,
                             content.height - cover.height - footer.height)
            ZuvoLabel {
                id: title
                x: 16
                y: 14
                width: parent.width - 32
                wrapMode: Text.WordWrap
                text: root.post.title || ""
                style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold).withLineHeight(1.7)
            }
        }
        Item {
            id: footer
            width: parent.width
            height: 44
            Rectangle {
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
            ZuvoLabel {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.post.meta || ""
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
        }
    }
}
