pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One post of the grid: a 2:1 cover with its kind and a play mark for a video, the title and,
// under a thin line, the date and reading time.
ZuvoCard {
    id: root

    signal open(string slug)

    required property string slug
    required property string title
    required property string cover
    required property bool hasVideo
    required property string kindLabel
    required property string tint
    required property string meta

    objectName: "card-" + root.slug
    tappable: true
    bordered: true
    radius: 15
    padding: 0
    semanticLabel: root.title
    implicitHeight: content.implicitHeight
    onTapped: root.open(root.slug)

    Column {
        id: content
        width: parent.width
        height: parent.height

        ZuvoImage {
            id: coverImage
            width: parent.width
            height: width / 2
            radius: 15
            url: root.cover
            overlay: PlayDisc {
                visible: root.hasVideo
                size: 42
                accent: true
                semanticLabel: "ویدیو"
            }
            ZuvoBadge {
                visible: root.kindLabel !== ""
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                label: root.kindLabel
                statusStyle: ZuvoTheme.colors.tint(root.tint)
            }
        }
        Item {
            width: parent.width
            height: Math.max(titleLabel.implicitHeight + 28,
                             content.height - coverImage.height - footer.height)
            ZuvoLabel {
                id: titleLabel
                x: 16
                y: 14
                width: parent.width - 32
                wrapMode: Text.WordWrap
                text: root.title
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
                text: root.meta
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
        }
    }
}
