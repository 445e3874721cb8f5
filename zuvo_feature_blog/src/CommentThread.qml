pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The post's comments with their direct replies, the comment just sent waiting for review,
// and, signed in, the field to write one.
Column {
    id: root

    signal comment(string body)
    signal commentDone(bool accepted)

    // title, items, pending, posting, failureText
    property var comments: ({})
    property bool canComment: false
    readonly property var items: comments.items || []

    spacing: 12

    SectionHeader {
        width: parent.width
        title: root.comments.title || ""
    }

    ZuvoCard {
        objectName: "pendingComment"
        visible: !!root.comments.pending
        width: parent.width
        background: ZuvoTheme.colors.primarySoft
        implicitHeight: pendingColumn.implicitHeight + 28
        Column {
            id: pendingColumn
            width: parent.width
            spacing: 8
            ThreadEntry {
                width: parent.width
                author: root.comments.pending ? root.comments.pending.author : ""
                body: root.comments.pending ? root.comments.pending.body : ""
                statusLabel: root.comments.pending ? root.comments.pending.note : ""
                statusStyle: ZuvoTheme.colors.tint("warning")
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "دیدگاه شما پس از تأیید نمایش داده می‌شود"
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
        }
    }

    ZuvoLabel {
        width: parent.width
        visible: root.items.length === 0
        text: "اولین دیدگاه را شما بنویسید"
        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
    }

    Repeater {
        model: root.items
        Column {
            id: block
            required property var modelData
            required property int index
            width: root.width
            spacing: 8
            ThreadEntry {
                width: parent.width
                author: block.modelData.author
                body: block.modelData.body
                time: block.modelData.time
            }
            Repeater {
                model: block.modelData.replies
                ThreadEntry {
                    required property var modelData
                    width: block.width
                    indent: true
                    author: modelData.author
                    body: modelData.body
                    time: modelData.time
                }
            }
            Rectangle {
                visible: block.index < root.items.length - 1
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
        }
    }

    CommentComposer {
        id: composer
        visible: root.canComment
        width: parent.width
        posting: root.comments.posting === true
        errorText: root.comments.failureText || ""
        onSend: (body) => root.comment(body)
    }

    onCommentDone: (accepted) => composer.done(accepted)
}
