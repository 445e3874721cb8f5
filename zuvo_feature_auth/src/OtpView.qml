pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Auth

// The code page as drawn from its state and its boxes' texts.
AuthScaffold {
    id: root

    signal changeNumber()
    signal edited(int index, string text)
    signal erased(int index, bool autoRepeat)
    signal resent()

    // One text a box, each empty or one digit.
    property list<string> boxes
    property string resendText
    property string mobile
    property bool busy: false
    property string errorText

    title: "کد تأیید"
    hasBack: mobile !== ""
    subtitle: mobile !== "" ? "کد پنج‌رقمی ارسال‌شده به" : ""
    subtitleExtra: mobile !== "" ? numberLine : null
    onBack: root.changeNumber()

    // Moves the focus to box `index`; -1 takes it off the boxes.
    function focusBox(index: int) { codeBoxes.focusBox(index) }

    Component {
        id: numberLine
        Item {
            width: parent ? parent.width : 0
            height: number.height + 2
            PersianLtrText {
                id: number
                objectName: "otpMobile"
                y: 2
                anchors.horizontalCenter: parent.horizontalCenter
                text: PersianDigits.fa(root.mobile)
                style: ZuvoTheme.text.labelLarge.withSize(11.5).withWeight(Font.Medium)
                       .withColor(ZuvoTheme.colors.ink)
            }
        }
    }

    Item {
        width: parent.width
        height: root.mobile === "" ? 40 : 0
        visible: root.mobile === ""
        ZuvoSpinner { anchors.centerIn: parent }
    }

    OtpBoxes {
        id: codeBoxes
        visible: root.mobile !== ""
        width: parent.width
        texts: root.boxes
        onEdited: (index, text) => root.edited(index, text)
        onErased: (index, autoRepeat) => root.erased(index, autoRepeat)
        enabled: !root.busy
        errorText: root.errorText
    }
    Item { width: 1; height: 18; visible: root.mobile !== "" }
    Item {
        visible: root.mobile !== ""
        width: parent.width
        height: root.busy ? 22 : root.resendText === "" ? resendButton.height : countdown.height

        ZuvoSpinner {
            objectName: "otpBusy"
            visible: root.busy
            anchors.centerIn: parent
            width: 22
            height: 22
        }
        ZuvoButton {
            id: resendButton
            objectName: "resend"
            visible: !root.busy && root.resendText === ""
            width: parent.width
            expand: true
            variant: ZuvoButton.Outlined
            label: "ارسال دوباره کد"
            onClicked: root.resent()
        }
        ZuvoLabel {
            id: countdown
            objectName: "countdown"
            visible: !root.busy && root.resendText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.resendText
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
    }
    Item { width: 1; height: 8; visible: root.mobile !== "" }
    Item {
        visible: root.mobile !== ""
        width: parent.width
        height: change.height
        Pressable {
            id: change
            objectName: "changeNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            width: changeLabel.implicitWidth
            height: changeLabel.implicitHeight
            semanticLabel: "تغییر شماره"
            onActivated: root.changeNumber()
            ZuvoLabel {
                id: changeLabel
                text: "تغییر شماره"
                style: ZuvoTheme.text.labelLarge.withSize(11.5).withWeight(Font.Medium)
                       .withColor(ZuvoTheme.colors.primaryDeep)
            }
        }
    }
}
