pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One message of a thread: avatar, a header of author, stars and a status badge (or the
// time), then the body, which can be selected and copied. Replies are indented 20 px from the
// start edge.
Item {
    id: root
    property string author
    property string body
    property string time
    property string statusLabel
    // The badge's colours; the badge shows where there is a status label.
    property zuvoStatusStyle statusStyle
    property bool indent: false
    // 0 to 5; -1 for none.
    property int rating: -1

    readonly property bool showsBadge: statusLabel !== ""

    implicitHeight: Math.max(avatar.height, column.implicitHeight)
    implicitWidth: 320

    ZuvoAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: root.indent ? 20 : 0
        name: root.author
        size: 32
    }
    Column {
        id: column
        anchors.left: avatar.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        spacing: 5

        Flow {
            id: header
            width: parent.width
            spacing: 7

            Item {
                width: authorText.implicitWidth
                height: 22
                ZuvoLabel {
                    id: authorText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.author
                    style: ZuvoTheme.text.titleSmall.withSize(12.5)
                }
            }
            Item {
                visible: root.rating >= 0
                width: stars.implicitWidth
                height: 22
                StarRating {
                    id: stars
                    anchors.verticalCenter: parent.verticalCenter
                    value: Math.max(0, root.rating)
                    size: 12
                }
            }
            Item {
                visible: root.showsBadge
                width: badge.implicitWidth
                height: 22
                ZuvoBadge {
                    id: badge
                    objectName: "threadBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.statusLabel
                    statusStyle: root.statusStyle
                }
            }
            Item {
                visible: !root.showsBadge
                width: timeText.implicitWidth
                height: 22
                ZuvoLabel {
                    id: timeText
                    objectName: "threadTime"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.time
                    style: ZuvoTheme.text.labelSmall.withSize(10).withWeight(400)
                           .withColor(ZuvoTheme.neutral.faint)
                }
            }
        }
        // Selectable and copyable, as article text is.
        ZuvoSelectableText {
            objectName: "threadBody"
            width: parent.width
            text: root.body
            wrapMode: TextEdit.Wrap
            style: ZuvoTheme.text.bodyLarge.withSize(12).withLineHeight(1.8).withColor(ZuvoTheme.neutral.secondaryText)
        }
    }
}
