pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The modal form of a new ticket: category, subject, description and files. Closing it any
// way but a created ticket answers nothing.
Popup {
    id: dialog

    signal cancelled()
    signal pick()
    signal removeFile(int index)
    signal submit(string subject, string category, string body)

    property ticketDraftForm draft
    // The files staged for the ticket.
    property RowList files
    property string subject
    property string body
    property string category
    readonly property bool valid: category !== "" && subject.trim().length >= 3
                                  && body.trim().length >= 10
    readonly property bool submitting: draft.submitting

    // Opens with an empty form; `prefill` starts the description.
    function start(prefill: string) {
        subject = ""
        body = prefill
        category = ""
        open()
    }
    // The chip of the category `key`; -1 for none.
    function categoryIndex(key: string): int {
        const keys = dialog.draft.categoryKeys
        for (let i = 0; i < keys.length; ++i) {
            if (keys[i] === key)
                return i
        }
        return -1
    }
    function send() {
        if (valid && !submitting)
            dialog.submit(subject.trim(), category, body.trim())
    }

    objectName: "newTicketDialog"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(640, parent ? parent.width - 48 : 640)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    // 24 to the content; the form keeps the rest inside its clip for its focus rings.
    padding: 24 - _ringRoom
    readonly property real _ringRoom: 6
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: dialog.cancelled()

    // The first control takes the focus, Tab stays inside, and the focus goes back to what
    // opened the dialog.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: dialog
    }

    background: Rectangle {
        color: ZuvoTheme.neutral.surface
        radius: 18
    }

    // The overlay is outside the mirrored root: the dialog mirrors itself. The dialog's only
    // content, so the popup takes its implicit height.
    Flickable {
        anchors.fill: parent
        implicitHeight: form.implicitHeight + 2 * dialog._ringRoom
        contentWidth: width
        contentHeight: implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        ScrollBar.vertical: ShellScrollBar {}

        Column {
            id: form
            x: dialog._ringRoom
            y: dialog._ringRoom
            width: parent.width - 2 * dialog._ringRoom
            spacing: 8
            // Room for the submit button's glow inside the clip.
            bottomPadding: 14

            Item {
                width: parent.width
                height: closeIcon.height
                ZuvoLabel {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ثبت تیکت جدید"
                    style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                }
                ZuvoIconButton {
                    id: closeIcon
                    objectName: "dialogClose"
                    anchors.right: parent.right
                    icon: "close"
                    tooltip: "انصراف"
                    onClicked: dialog.close()
                }
            }
            Item { width: 1; height: 6 }
            ZuvoLabel {
                width: parent.width
                text: "دسته‌بندی"
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoChipRow {
                objectName: "categoryChips"
                width: parent.width
                labels: dialog.draft.categoryLabels
                selectedIndex: dialog.categoryIndex(dialog.category)
                onSelected: (index) => dialog.category = dialog.draft.categoryKeys[index]
            }
            Item { width: 1; height: 6 }
            ZuvoLabel {
                width: parent.width
                text: "موضوع"
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoTextField {
                objectName: "subjectField"
                width: parent.width
                hint: "موضوع"
                semanticLabel: hint
                text: dialog.subject
                onEdited: (t) => dialog.subject = t
            }
            Item { width: 1; height: 6 }
            ZuvoLabel {
                width: parent.width
                text: "شرح مشکل"
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoTextField {
                objectName: "bodyField"
                width: parent.width
                hint: "شرح مشکل"
                semanticLabel: hint
                minLines: 3
                maxLines: 6
                text: dialog.body
                onEdited: (t) => dialog.body = t
            }
            Item { width: 1; height: 4 }
            AttachmentRow {
                width: parent.width
                files: dialog.files
                canPick: dialog.draft.canPick
                canAttach: dialog.draft.canAttach
                onPick: dialog.pick()
                onRemove: (index) => dialog.removeFile(index)
            }
            ZuvoLabel {
                objectName: "draftStagingMessage"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: dialog.draft.stagingMessage
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.danger)
            }
            ZuvoLabel {
                objectName: "draftFailure"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: dialog.draft.failureText
                style: ZuvoTheme.text.bodySmall.withSize(12).withColor(ZuvoTheme.neutral.danger)
            }
            Item { width: 1; height: 8 }
            Row {
                anchors.right: parent.right
                spacing: 8
                ZuvoButton {
                    objectName: "dialogCancel"
                    anchors.verticalCenter: parent.verticalCenter
                    label: "انصراف"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    enabled: !dialog.submitting
                    onClicked: dialog.close()
                }
                ZuvoButton {
                    objectName: "submitTicket"
                    label: "ثبت تیکت"
                    enabled: dialog.valid && !dialog.submitting
                    busy: dialog.submitting
                    onClicked: dialog.send()
                }
            }
        }
    }
}
