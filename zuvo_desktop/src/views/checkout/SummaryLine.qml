import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A figure of an order summary: the label at the start, the amount at the end.
Item {
    id: root

    property string label
    // Shown as it stands when set; else the value in short toman.
    property string amountText
    property real value: 0
    property bool emphasised: false
    property var amountColor: undefined

    implicitHeight: Math.max(name.implicitHeight, amount.implicitHeight)

    ZuvoLabel {
        id: name
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        style: root.emphasised ? ZuvoTheme.text.titleSmall
                               : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
    ZuvoLabel {
        id: amount
        objectName: "amount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.amountText !== "" ? root.amountText : Fa.toman(root.value, true)
        style: root.emphasised
               ? ZuvoTheme.text.titleMedium.withColor(ZuvoTheme.colors.primaryDeep)
               : ZuvoTheme.text.titleSmall.withColor(root.amountColor !== undefined
                                                     ? root.amountColor : ZuvoTheme.colors.ink)
    }
}
