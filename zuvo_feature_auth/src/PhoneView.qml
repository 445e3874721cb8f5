pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The mobile-number page as drawn from its state.
AuthScaffold {
    id: root

    signal submitted(string text)

    property string mobile
    property bool busy: false
    property string errorText

    title: "ورود به آکادمی"
    subtitle: "شماره موبایل خود را وارد کنید تا کد ورود برایتان ارسال شود."

    function submit() {
        if (!root.busy)
            root.submitted(field.text)
    }

    ZuvoTextField {
        id: field
        objectName: "mobileField"
        width: parent.width
        label: "شماره موبایل"
        hint: "۰۹"
        errorText: root.errorText
        maxLength: 20
        latin: true
        autofocus: true
        text: root.mobile
        onEdited: (t) => field.text = t
        onSubmitted: root.submit()
        Component.onCompleted: if (input) input.inputMethodHints = Qt.ImhDialableCharactersOnly
    }
    Item { width: 1; height: 18 }
    ZuvoButton {
        objectName: "sendCode"
        width: parent.width
        expand: true
        label: "ارسال کد"
        busy: root.busy
        enabled: !root.busy
        onClicked: root.submit()
    }
}
