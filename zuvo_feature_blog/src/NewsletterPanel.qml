pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// The newsletter sign-up on the dark hero gradient; once accepted, the service's sentence
// stands in place of the form.
Item {
    id: root

    signal subscribe(string email)

    property bool submitting: false
    property string accepted
    property string errorText
    readonly property bool hasError: errorText !== ""
    readonly property alias email: field.text

    implicitHeight: column.implicitHeight + 32

    ZuvoFill {
        anchors.fill: parent
        radius: 15
        gradient: ZuvoTheme.gradients.darkHero
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10

        ZuvoLabel {
            width: parent.width
            text: "خبرنامهٔ آکادمی"
            style: ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
        }
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "تازه‌ترین مقاله‌ها و آموزش‌های آکادمی را در ایمیل خود دریافت کنید."
            style: ZuvoTheme.text.labelLarge.withSize(11.5).withColor(ZuvoTheme.neutral.onNavySoft)
        }

        Row {
            objectName: "newsletterAccepted"
            visible: root.accepted !== ""
            width: parent.width
            spacing: 8
            ZuvoIcon {
                name: "check_circle"
                size: 18
                color: ZuvoTheme.neutral.successOnDark
            }
            ZuvoLabel {
                width: parent.width - 26
                wrapMode: Text.WordWrap
                text: root.accepted
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.inverseInk)
            }
        }

        TextField {
            id: field
            objectName: "newsletterEmail"
            visible: root.accepted === ""
            width: parent.width
            height: 42
            enabled: !root.submitting
            placeholderText: "نشانی ایمیل"
            Accessible.name: placeholderText
            placeholderTextColor: ZuvoTheme.neutral.onNavyHint
            color: ZuvoTheme.neutral.inverseInk
            font: ZuvoTheme.text.labelLarge.latin().font
            // The hint reads from the right; the address is typed left to right.
            LayoutMirroring.enabled: false
            horizontalAlignment: text === "" ? TextInput.AlignRight : TextInput.AlignLeft
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            leftPadding: 12
            rightPadding: 12
            background: Rectangle {
                radius: 12
                color: ZuvoTheme.neutral.whiteVeil8
                border.width: field.activeFocus || root.hasError ? 2 : 1
                border.color: root.hasError ? ZuvoTheme.neutral.danger
                                            : field.activeFocus ? ZuvoTheme.colors.primary
                                                                : ZuvoTheme.neutral.whiteVeil18
            }
            ZuvoTextMenu {}
            onAccepted: root._submit()
        }
        ZuvoLabel {
            objectName: "newsletterError"
            visible: root.accepted === "" && root.hasError
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.errorText
            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.dangerOnDark)
        }
        ZuvoButton {
            objectName: "newsletterSubmit"
            visible: root.accepted === ""
            width: parent.width
            expand: true
            label: "عضویت"
            busy: root.submitting
            enabled: field.text.trim() !== ""
            onClicked: root._submit()
        }
    }

    function _submit() {
        if (field.text.trim() !== "")
            root.subscribe(field.text)
    }
}
