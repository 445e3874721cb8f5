pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The selected ticket's thread: header, bubbles, and the reply box or the closed notice.
Item {
    id: root

    signal retry()
    signal reply(string text)
    signal closeTicket()
    signal reopenTicket()
    signal pick()
    signal removeStaged(int index)

    property ticketThreadSummary thread
    property RowList messages
    property RowList staged
    property string typed
    readonly property bool showsThread: thread.selected && thread.known
    readonly property bool hasThread: showsThread && thread.hasThread
    readonly property bool canSend: !thread.sending && typed.trim().length >= 2

    // Another ticket: the box starts empty.
    readonly property string _id: thread.id
    on_IdChanged: {
        typed = ""
        bubbles.following = true
    }

    function replyDone(sent: bool) {
        if (sent)
            typed = ""
    }
    function send() {
        if (canSend)
            root.reply(typed.trim())
    }

    EmptyState {
        objectName: "pickTicket"
        visible: !root.showsThread
        anchors.centerIn: parent
        width: Math.min(360, parent.width - 40)
        icon: "forum"
        title: "یک تیکت را از فهرست انتخاب کنید"
    }

    Column {
        id: header
        objectName: "threadHeader"
        visible: root.hasThread
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 6
        Item {
            width: parent.width
            height: Math.max(subject.implicitHeight, badge.implicitHeight)
            ZuvoLabel {
                id: subject
                objectName: "threadSubject"
                anchors.left: parent.left
                anchors.right: badge.left
                anchors.rightMargin: 10
                text: root.thread.subject
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
            }
            ZuvoBadge {
                id: badge
                objectName: "threadStatus"
                anchors.right: parent.right
                label: root.thread.statusLabel
                statusStyle: root.thread.style
            }
        }
        TicketMeta {
            width: parent.width
            number: root.thread.number
            second: root.thread.category
            color: ZuvoTheme.neutral.muted
            fontSize: 11.5
        }
    }
    Rectangle {
        visible: root.hasThread
        y: header.y + header.height + 14
        width: parent.width
        height: 1
        color: ZuvoTheme.neutral.divider
    }

    Item {
        id: body
        visible: root.showsThread
        y: root.hasThread ? header.y + header.height + 15 : 0
        width: parent.width
        height: parent.height - y - (root.hasThread ? footer.height : 0)

        Column {
            objectName: "threadSkeleton"
            visible: root.thread.loading
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 16
            Shimmer { width: parent.width * 0.7; height: 72; radius: 14 }
            Shimmer { width: parent.width * 0.7; height: 96; radius: 14; anchors.right: parent.right }
        }
        Repeater {
            model: !root.thread.loading && root.thread.failed ? 1 : 0
            FailureView {
                anchors.centerIn: body
                width: Math.min(420, body.width - 40)
                failure: root.thread.failure
                retry: true
                onRetried: root.retry()
            }
        }
        EmptyState {
            objectName: "noMessages"
            visible: !root.thread.loading && !root.thread.failed && bubbles.count === 0
            anchors.centerIn: parent
            width: Math.min(360, parent.width - 40)
            compact: true
            icon: "forum"
            title: "پیامی در این گفتگو نیست"
        }
        ListView {
            id: bubbles
            objectName: "bubbles"
            visible: !root.thread.loading && !root.thread.failed && count > 0
            anchors.fill: parent
            clip: true
            spacing: 16
            boundsBehavior: Flickable.StopAtBounds
            model: root.messages
            // From their own file: a header or footer made in a bound file does not load on
            // Qt 6.4.
            header: gap
            footer: gap
            readonly property Component gap: Qt.createComponent("ThreadGap.qml")
            ScrollBar.vertical: ShellScrollBar {
                onPressedChanged: if (!pressed) bubbles.following = bubbles.atYEnd
            }
            delegate: TicketBubble {
                x: 22
                width: bubbles.width - 44
                maxWidth: (root.width - 44) * 0.72
            }
            // A message that comes in or goes out shows at the end, unless the learner has
            // scrolled away from the end to read.
            property bool following: true
            function follow() {
                if (following)
                    positionViewAtEnd()
            }
            onMovementEnded: following = atYEnd
            // Qt.callLater: the 6.4 linter takes it for a property.
            onCountChanged: Qt.callLater(follow) // qmllint disable type
            // A bubble laid out after the jump still ends at the bottom.
            onContentHeightChanged: Qt.callLater(follow) // qmllint disable type
        }
    }

    Item {
        id: footer
        objectName: "threadFooter"
        visible: root.hasThread
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? (root.thread.canWrite ? replyBox.implicitHeight
                                                : closedNotice.implicitHeight) + 29 : 0
        Rectangle {
            width: parent.width
            height: 1
            color: ZuvoTheme.neutral.divider
        }

        Item {
            id: closedNotice
            objectName: "closedNotice"
            visible: !root.thread.canWrite
            x: 20
            y: 15
            width: parent.width - 40
            implicitHeight: reopen.implicitHeight
            ZuvoLabel {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "این تیکت بسته شده است"
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoButton {
                id: reopen
                objectName: "reopenTicket"
                anchors.right: parent.right
                label: "بازگشایی"
                variant: ZuvoButton.Outlined
                size: ZuvoButton.Compact
                enabled: !root.thread.transitioning
                onClicked: root.reopenTicket()
            }
        }

        Column {
            id: replyBox
            objectName: "replyBox"
            visible: root.thread.canWrite
            x: 20
            y: 15
            width: parent.width - 40
            spacing: 10

            ZuvoLabel {
                objectName: "actionError"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: root.thread.actionError
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.danger)
            }
            ZuvoLabel {
                objectName: "stagingMessage"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: root.thread.stagingMessage
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.danger)
            }
            AttachmentRow {
                width: parent.width
                files: root.staged
                canPick: root.thread.canPick
                canAttach: root.thread.canAttach
                onPick: root.pick()
                onRemove: (index) => root.removeStaged(index)
            }
            Item {
                width: parent.width
                height: Math.max(field.implicitHeight, send.implicitHeight)
                ZuvoTextField {
                    id: field
                    objectName: "replyField"
                    anchors.left: parent.left
                    anchors.right: send.left
                    anchors.rightMargin: 10
                    hint: "پاسخ خود را بنویسید…"
                    semanticLabel: hint
                    minLines: 1
                    maxLines: 3
                    text: root.typed
                    onEdited: (t) => root.typed = t
                }
                // Control+Enter sends from inside the box.
                Shortcut {
                    sequences: ["Ctrl+Return", "Ctrl+Enter"]
                    enabled: replyBox.visible && !!field.input && field.input.activeFocus
                    onActivated: root.send()
                }
                ZuvoButton {
                    id: send
                    objectName: "sendReply"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    label: "ارسال"
                    size: ZuvoButton.Compact
                    enabled: root.canSend
                    busy: root.thread.sending
                    onClicked: root.send()
                }
            }
            Item {
                width: parent.width
                height: closeButton.implicitHeight
                ZuvoButton {
                    id: closeButton
                    objectName: "closeTicket"
                    anchors.left: parent.left
                    label: "بستن تیکت"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    enabled: !root.thread.transitioning
                    onClicked: root.closeTicket()
                }
            }
        }
    }
}
