pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The coupon input: a code is applied from it and removed again; it follows the applied code.
Column {
    id: root

    signal apply(string code)
    signal removeCode()

    property string appliedCode
    property string description
    property string failureText
    property bool applying: false
    property string typed: appliedCode

    spacing: 6
    onAppliedCodeChanged: typed = appliedCode

    Row {
        width: parent.width
        spacing: 8
        ZuvoTextField {
            id: field
            objectName: "couponField"
            width: parent.width - button.width - 8
            hint: "کد تخفیف"
            semanticLabel: "کد تخفیف"
            latin: true
            text: root.typed
            errorText: root.failureText
            enabled: root.appliedCode === "" && !root.applying
            onEdited: (t) => root.typed = t
            onSubmitted: (t) => root.apply(t)
        }
        ZuvoButton {
            id: button
            objectName: "couponButton"
            variant: ZuvoButton.Filled
            label: root.appliedCode !== "" ? "حذف" : "اعمال"
            busy: root.applying
            onClicked: root.appliedCode !== "" ? root.removeCode() : root.apply(root.typed)
        }
    }
    ZuvoLabel {
        width: parent.width
        visible: root.appliedCode !== "" && root.description !== ""
        wrapMode: Text.WordWrap
        text: root.description
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.tint("success").foreground)
    }
}
