pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The profile form in its two layouts: inside the sign-in frame on the first run, as a page
// with an app bar when editing.
Item {
    id: root

    signal submitted(string name, string email)

    property bool firstRun: false
    property string initialName
    property string initialEmail
    property bool saving: false
    property string nameError
    property string emailError

    // What the inputs hold: filled when the page opens, and again from a profile that arrives
    // later (a cold start here) until the learner edits either of them.
    property string nameText
    property string emailText
    property bool edited: false

    onInitialNameChanged: if (!edited) nameText = initialName
    onInitialEmailChanged: if (!edited) emailText = initialEmail

    function submit() {
        if (!root.saving)
            root.submitted(root.nameText, root.emailText)
    }

    Component.onCompleted: {
        nameText = initialName
        emailText = initialEmail
    }

    Component {
        id: formColumn
        Column {
            objectName: "profileForm"
            width: parent ? parent.width : 0

            ZuvoTextField {
                id: nameField
                objectName: "nameField"
                width: parent.width
                label: "نام و نام خانوادگی"
                hint: "زوو کسترین"
                errorText: root.nameError
                maxLength: 120
                autofocus: root.firstRun
                text: root.nameText
                onEdited: (t) => { root.edited = true; root.nameText = t }
                onSubmitted: emailField.input.forceActiveFocus()
            }
            Item { width: 1; height: 14 }
            ZuvoTextField {
                id: emailField
                objectName: "emailField"
                width: parent.width
                label: "ایمیل (اختیاری)"
                hint: "name@example.com"
                errorText: root.emailError
                maxLength: 190
                latin: true
                text: root.emailText
                onEdited: (t) => { root.edited = true; root.emailText = t }
                onSubmitted: root.submit()
            }
            Item { width: 1; height: 18 }
            ZuvoButton {
                objectName: "saveProfile"
                width: parent.width
                expand: true
                label: root.firstRun ? "ثبت و ادامه" : "ذخیره تغییرات"
                busy: root.saving
                enabled: !root.saving
                onClicked: root.submit()
            }
        }
    }

    // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
    Repeater {
        model: root.firstRun ? 1 : 0
        AuthScaffold {
            anchors.fill: parent
            title: "تکمیل پروفایل"
            subtitle: "برای تکمیل حساب، نام خود را وارد کنید."

            Repeater {
                model: 1
                delegate: formColumn
            }
        }
    }

    Repeater {
        model: root.firstRun ? 0 : 1
        SettingsPage {
            anchors.fill: parent
            title: "ویرایش پروفایل"

            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "شماره موبایل شما قابل تغییر نیست؛ نام و ایمیل را می‌توانید ویرایش کنید."
                style: ZuvoTheme.text.labelLarge.withSize(11.5).withWeight(Font.Medium)
                       .withColor(ZuvoTheme.neutral.secondaryText)
            }
            Item { width: 1; height: 16 }
            Item {
                width: parent.width
                height: editForm.height + 28
                ZuvoCard {
                    anchors.fill: parent
                    radius: 13
                    bordered: true
                }
                Item {
                    id: editForm
                    x: 14
                    y: 14
                    width: parent.width - 28
                    height: childrenRect.height
                    Repeater {
                        model: 1
                        delegate: formColumn
                    }
                }
            }
        }
    }
}
