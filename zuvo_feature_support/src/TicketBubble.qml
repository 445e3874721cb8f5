pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// One message: the team's on the end side on the dark gradient, the learner's on the start
// side on a sand tint; the bottom corner towards the other side is tight.
Item {
    id: root

    required property double messageId
    required property string body
    required property bool staff
    required property string caption
    required property list<ticketFile> attachments
    property real maxWidth: 400

    objectName: "bubble-" + root.messageId
    implicitHeight: bubble.height + 6 + captionLabel.implicitHeight

    Item {
        id: bubble
        objectName: "bubbleBox"
        anchors.left: root.staff ? undefined : parent.left
        anchors.right: root.staff ? parent.right : undefined
        width: Math.min(root.maxWidth, Math.max(bodyText.implicitWidth, files.visible ? 240 : 0) + 28)
        height: inner.implicitHeight + 24

        ZuvoFill {
            id: face
            anchors.fill: parent
            radius: 14
            color: root.staff ? "transparent" : ZuvoTheme.neutral.bubble
            gradient: root.staff ? ZuvoTheme.gradients.darkHero : root.noGradient
        }
        // The tight corner: the same face, clipped to the corner, with a small radius.
        Item {
            anchors.bottom: parent.bottom
            anchors.left: root.staff ? parent.left : undefined
            anchors.right: root.staff ? undefined : parent.right
            width: 14
            height: 14
            clip: true
            ZuvoFill {
                anchors.bottom: parent.bottom
                anchors.left: root.staff ? parent.left : undefined
                anchors.right: root.staff ? undefined : parent.right
                width: bubble.width
                height: bubble.height
                radius: 4
                color: face.color
                gradient: face.gradient
            }
        }
        Column {
            id: inner
            x: 14
            y: 12
            width: parent.width - 28
            spacing: 8
            ZuvoSelectableText {
                id: bodyText
                objectName: "bubbleBody"
                width: parent.width
                wrapMode: TextEdit.Wrap
                text: root.body
                style: ZuvoTheme.text.bodyMedium.withSize(13.5).withLineHeight(1.9)
                           .withColor(root.staff ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.colors.ink)
            }
            SentAttachments {
                id: files
                width: parent.width
                files: root.attachments
                darkBubble: root.staff
            }
        }
    }
    ZuvoLabel {
        id: captionLabel
        anchors.top: bubble.bottom
        anchors.topMargin: 6
        anchors.left: bubble.left
        anchors.right: bubble.right
        horizontalAlignment: root.staff ? Text.AlignRight : Text.AlignLeft
        text: root.caption
        style: ZuvoTheme.text.bodySmall.withSize(11).withColor(ZuvoTheme.neutral.timestamp)
    }

    property zuvoGradient noGradient
}
