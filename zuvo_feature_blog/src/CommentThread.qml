pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// The post's comments with their direct replies, the comment just sent waiting for review,
// and, signed in, the field to write one.
Column {
    id: root

    signal comment(string body)
    signal commentDone(bool accepted)

    property postComments comments
    // The comments (CommentEntry rows), each with its replies.
    property RowList entries
    property bool canComment: false
    readonly property int count: entries ? entries.count : 0

    spacing: 12

    SectionHeader {
        width: parent.width
        title: root.comments.title
    }

    ZuvoCard {
        objectName: "pendingComment"
        visible: root.comments.pending
        width: parent.width
        background: ZuvoTheme.colors.primarySoft
        implicitHeight: pendingColumn.implicitHeight + 28
        Column {
            id: pendingColumn
            width: parent.width
            spacing: 8
            ThreadEntry {
                width: parent.width
                author: root.comments.pendingAuthor
                body: root.comments.pendingBody
                statusLabel: root.comments.pendingNote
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
        visible: root.count === 0
        text: "اولین دیدگاه را شما بنویسید"
        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
    }

    Repeater {
        model: root.entries
        Column {
            id: block
            required property string author
            required property string body
            required property string time
            required property RowList replies
            required property int index
            width: root.width
            spacing: 8
            ThreadEntry {
                width: parent.width
                author: block.author
                body: block.body
                time: block.time
            }
            Repeater {
                model: block.replies
                ThreadEntry {
                    required author
                    required body
                    required time
                    width: block.width
                    indent: true
                }
            }
            Rectangle {
                visible: block.index < root.count - 1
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
        posting: root.comments.posting
        errorText: root.comments.failureText
        onSend: (body) => root.comment(body)
    }

    onCommentDone: (accepted) => composer.done(accepted)
}
