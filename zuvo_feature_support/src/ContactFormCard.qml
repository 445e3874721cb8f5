import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// "ارسال پیام": the form until a message goes through, then its confirmation.
Item {
    id: root

    signal openTicket(string number)

    property QtObject form: null
    property var receipt: ({})
    readonly property bool confirmed: !!receipt && receipt.message !== undefined

    implicitHeight: card.implicitHeight

    ZuvoCard {
        id: card
        width: parent.width
        padding: 22

        Column {
            width: parent.width
            spacing: 18

            ZuvoLabel {
                width: parent.width
                text: "ارسال پیام"
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
            }

            Loader {
                width: parent.width
                active: !root.confirmed && root.form !== null
                visible: active
                sourceComponent: messageForm
            }
            Loader {
                width: parent.width
                active: root.confirmed
                visible: active
                sourceComponent: confirmation
            }
        }
    }

    Component {
        id: messageForm
        Column {
            objectName: "contactForm"
            readonly property QtObject form: root.form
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
                    text: form.name
                    errorText: form.nameError
                    onEdited: (text) => form.setName(text)
                    onSubmitted: phoneField.input.forceActiveFocus()
                }
                ZuvoTextField {
                    id: phoneField
                    objectName: "phoneField"
                    width: (parent.width - 12) / 2
                    label: "شمارهٔ تماس"
                    latin: true
                    text: form.phone
                    errorText: form.phoneError
                    onEdited: (text) => form.setPhone(text)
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
                text: form.subject
                errorText: form.subjectError
                onEdited: (text) => form.setSubject(text)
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
                text: form.body
                errorText: form.bodyError
                onEdited: (text) => form.setBody(text)
            }
            ZuvoLabel {
                objectName: "sendFailure"
                visible: form.failureText !== ""
                width: parent.width
                text: form.failureText
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
            }
            ZuvoButton {
                objectName: "sendButton"
                width: parent.width
                expand: true
                label: "ارسال پیام"
                busy: form.sending
                onClicked: form.send()
            }
        }
    }

    Component {
        id: confirmation
        Column {
            objectName: "confirmation"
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
                        text: root.receipt.message || ""
                        style: ZuvoTheme.text.bodyLarge
                        wrapMode: Text.Wrap
                    }
                }
            }
            Item {
                visible: !!root.receipt.ticketNumber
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
