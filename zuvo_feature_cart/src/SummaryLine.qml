pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A figure of an order summary: the label at the start, the amount at the end.
Item {
    id: root

    property string label
    // A Latin code after the label (a coupon's), when set.
    property string code
    // Shown as it stands when set; else the value in short toman.
    property string amountText
    property real value: 0
    property bool emphasised: false
    property color amountColor: ZuvoTheme.colors.ink

    implicitHeight: Math.max(name.implicitHeight, amount.implicitHeight)

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZuvoLabel {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            style: root.emphasised ? ZuvoTheme.text.titleSmall
                                   : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
        PersianLtrText {
            objectName: "code"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.code !== ""
            text: root.code
            style: ZuvoTheme.text.labelLarge
            color: ZuvoTheme.neutral.muted
        }
    }
    ZuvoLabel {
        id: amount
        objectName: "amount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.amountText !== "" ? root.amountText : Fa.toman(root.value, true)
        style: root.emphasised
               ? ZuvoTheme.text.titleMedium.withColor(ZuvoTheme.colors.primaryDeep)
               : ZuvoTheme.text.titleSmall.withColor(root.amountColor)
    }
}
