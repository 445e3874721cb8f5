pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// "ارسال پیام": the form until a message goes through, then its confirmation.
Item {
    id: root

    signal openTicket(string number)
    signal nameEdited(string text)
    signal phoneEdited(string text)
    signal subjectEdited(string text)
    signal bodyEdited(string text)
    signal send()

    property contactFormState form
    property bool hasForm: true
    property contactReceiptState receipt
    readonly property bool confirmed: receipt.sent

    implicitHeight: card.implicitHeight

    ZuvoCard {
        id: card
        width: parent.width
        padding: 22

        Column {
            id: content
            width: parent.width
            spacing: 18

            ZuvoLabel {
                width: parent.width
                text: "ارسال پیام"
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
            }

            Repeater {
                model: !root.confirmed && root.hasForm ? 1 : 0
                Column {
                    objectName: "contactForm"
                    width: content.width
                    spacing: 16

                    Row {
                        width: parent.width
                        spacing: 12
                        ZuvoTextField {
                            id: nameField
                            objectName: "nameField"
                            width: (parent.width - 12) / 2
                            label: "نام و نام خانوادگی"
                            persianDigits: false
                            text: root.form.name
                            errorText: root.form.nameError
                            onEdited: (text) => root.nameEdited(text)
                            onSubmitted: phoneField.input.forceActiveFocus()
                        }
                        ZuvoTextField {
                            id: phoneField
                            objectName: "phoneField"
                            width: (parent.width - 12) / 2
                            label: "شمارهٔ تماس"
                            latin: true
                            text: root.form.phone
                            errorText: root.form.phoneError
                            onEdited: (text) => root.phoneEdited(text)
                            onSubmitted: subjectField.input.forceActiveFocus()
                        }
                    }
                    ZuvoTextField {
                        id: subjectField
                        objectName: "subjectField"
                        width: parent.width
                        label: "موضوع"
                        hint: "موضوع پیام خود را بنویسید"
                        persianDigits: false
                        text: root.form.subject
                        errorText: root.form.subjectError
                        onEdited: (text) => root.subjectEdited(text)
                        onSubmitted: bodyField.input.forceActiveFocus()
                    }
                    ZuvoTextField {
                        id: bodyField
                        objectName: "bodyField"
                        width: parent.width
                        label: "متن پیام"
                        persianDigits: false
                        minLines: 4
                        maxLines: 8
                        text: root.form.body
                        errorText: root.form.bodyError
                        onEdited: (text) => root.bodyEdited(text)
                    }
                    ZuvoLabel {
                        objectName: "sendFailure"
                        visible: root.form.failureText !== ""
                        width: parent.width
                        text: root.form.failureText
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
                    }
                    ZuvoButton {
                        objectName: "sendButton"
                        width: parent.width
                        expand: true
                        label: "ارسال پیام"
                        busy: root.form.sending
                        onClicked: root.send()
                    }
                }
            }
            Repeater {
                model: root.confirmed ? 1 : 0
                Column {
                    objectName: "confirmation"
                    width: content.width
                    spacing: 14

                    Rectangle {
                        width: parent.width
                        height: confirmRow.implicitHeight + 32
                        radius: 12
                        color: ZuvoTheme.neutral.successBg
                        Item {
                            id: confirmRow
                            anchors.fill: parent
                            anchors.margins: 16
                            implicitHeight: Math.max(check.implicitHeight, message.implicitHeight)
                            ZuvoIcon {
                                id: check
                                anchors.left: parent.left
                                name: "check_circle"
                                size: 26
                                color: ZuvoTheme.neutral.success
                            }
                            ZuvoLabel {
                                id: message
                                objectName: "receiptMessage"
                                anchors.left: check.right
                                anchors.leftMargin: 12
                                anchors.right: parent.right
                                anchors.verticalCenter: check.verticalCenter
                                text: root.receipt.message
                                style: ZuvoTheme.text.bodyLarge
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    Item {
                        visible: root.receipt.ticketNumber !== ""
                        width: parent.width
                        height: ticket.implicitHeight
                        ZuvoButton {
                            id: ticket
                            objectName: "openTicket"
                            anchors.left: parent.left
                            label: "مشاهدهٔ تیکت"
                            icon: "open_in_new"
                            variant: ZuvoButton.Outlined
                            size: ZuvoButton.Compact
                            onClicked: root.openTicket(root.receipt.ticketNumber)
                        }
                    }
                }
            }
        }
    }
}
