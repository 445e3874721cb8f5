pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The field for a new comment; cleared once the service takes it.
Column {
    id: root

    signal send(string body)

    property bool posting: false
    property string errorText
    property string typed

    spacing: 10

    ZuvoTextField {
        id: field
        objectName: "commentField"
        width: parent.width
        hint: "دیدگاه خود را بنویسید…"
        errorText: root.errorText
        minLines: 1
        maxLines: 4
        text: root.typed
        onEdited: (t) => root.typed = t
    }
    ZuvoButton {
        objectName: "sendComment"
        anchors.left: parent.left
        label: "ثبت دیدگاه"
        enabled: !root.posting
        busy: root.posting
        onClicked: root._submit()
    }

    function _submit() {
        const body = typed.trim()
        if (body.length < 2 || posting)
            return
        root.send(body)
    }
    function done(accepted) {
        if (accepted)
            typed = ""
    }
}
