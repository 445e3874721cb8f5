pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// One notification: unread dot, title, body, time, and a chevron when it leads somewhere.
ShellTappable {
    id: root

    // A NotificationEntryRow's roles.
    required property string notificationId
    required property string title
    required property string body
    required property date createdAt
    required property bool unread
    required property bool routed

    radius: 13
    minSize: 44
    semanticLabel: unread ? "اعلان، خوانده‌نشده" : "اعلان"
    implicitHeight: Math.max(44, lines.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: root.hovered ? ZuvoTheme.colors.primarySoft
                            : root.unread ? "transparent" : ZuvoTheme.neutral.readRowVeil

        Row {
            id: face
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10

            Item {
                width: 8
                height: parent.height
                Rectangle {
                    objectName: "unreadDot"
                    visible: root.unread
                    y: 12
                    width: 8
                    height: 8
                    radius: 4
                    color: ZuvoTheme.colors.primary
                }
            }
            Column {
                id: lines
                width: face.width - 8 - chevron.width - 2 * face.spacing
                anchors.verticalCenter: parent.verticalCenter
                topPadding: 7
                bottomPadding: 7
                spacing: 1

                ZuvoLabel {
                    objectName: "title"
                    width: parent.width
                    text: root.title
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    style: root.unread
                           ? ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(Font.Bold)
                           : ZuvoTheme.text.bodyMedium.withSize(13).withColor(ZuvoTheme.neutral.secondaryText)
                }
                ZuvoLabel {
                    objectName: "body"
                    width: parent.width
                    visible: root.body !== ""
                    text: root.body
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    style: ZuvoTheme.text.labelSmall.withSize(10.5).withColor(ZuvoTheme.neutral.muted)
                }
                ZuvoLabel {
                    objectName: "time"
                    width: parent.width
                    text: FaDate.relative(root.createdAt)
                    style: ZuvoTheme.text.labelSmall.withSize(10.5).withColor(ZuvoTheme.neutral.noticeTime)
                }
            }
            ZuvoIcon {
                id: chevron
                objectName: "chevron"
                width: 16
                visible: root.routed
                anchors.verticalCenter: parent.verticalCenter
                // Ahead, for a right-to-left reader.
                name: "chevron_left"
                size: 16
                color: ZuvoTheme.neutral.searchHint
            }
        }
    }
}
