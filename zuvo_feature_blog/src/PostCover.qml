pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// The post's cover; for a post with a video, a play disc, the cover opens the video in the
// browser and a line under it says so.
Column {
    id: root

    signal watch()

    property postCard post
    readonly property bool hasVideo: post.hasVideo

    spacing: 10

    ZuvoCard {
        objectName: "postCover"
        width: parent.width
        height: width * 9 / 16
        padding: 0
        radius: 15
        tappable: root.hasVideo
        semanticLabel: root.hasVideo ? "پخش ویدیو" : root.post.title
        onTapped: root.watch()

        ZuvoImage {
            width: parent.width
            height: parent.height
            radius: 15
            url: root.post.cover
            semanticLabel: root.post.title
            overlay: PlayDisc {
                visible: root.hasVideo
                size: 64
                accent: true
                semanticLabel: "پخش ویدیو"
            }
        }
    }
    Row {
        visible: root.hasVideo
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        ZuvoIcon {
            name: "open_in_new"
            size: 16
            color: ZuvoTheme.neutral.muted
            anchors.verticalCenter: parent.verticalCenter
        }
        ZuvoLabel {
            text: "این ویدیو در مرورگر باز می‌شود"
            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
        }
    }
}
