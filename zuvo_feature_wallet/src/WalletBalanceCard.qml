pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// The spendable balance, counted up, with what is held back, beside top-up and withdraw.
Item {
    id: root

    signal topUp()
    signal withdraw()

    property walletBalanceFace balance

    implicitHeight: Math.max(150, content.height + 2 * 26)

    MediaPlaceholder {
        anchors.fill: parent
        radius: 20
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 26
        height: Math.max(figures.height, actions.height)
        spacing: 18

        Column {
            id: figures
            width: content.width - actions.width - content.spacing
            anchors.bottom: parent.bottom
            spacing: 6

            ZuvoLabel {
                anchors.left: parent.left
                text: "موجودی قابل استفاده"
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.onDark90)
            }
            Row {
                anchors.left: parent.left
                spacing: 8
                width: Math.min(implicitWidth, figures.width)
                ZuvoCountUp {
                    id: figure
                    objectName: "walletBalance"
                    width: Math.min(implicitWidth, figures.width - unit.width - 8)
                    value: root.balance.available
                    style: ZuvoTheme.text.displaySmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                }
                ZuvoLabel {
                    id: unit
                    anchors.baseline: figure.bottom
                    anchors.baselineOffset: -10
                    text: "تومان"
                    style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.inverseInk)
                }
            }
            ZuvoLabel {
                objectName: "walletHeld"
                visible: root.balance.heldText !== ""
                anchors.left: parent.left
                text: root.balance.heldText
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.onDark80)
            }
        }

        Flow {
            id: actions
            anchors.bottom: parent.bottom
            width: Math.min(topUpButton.width + withdrawButton.width + spacing, content.width * 0.5)
            spacing: 10
            ZuvoButton {
                id: topUpButton
                objectName: "walletTopUp"
                label: "شارژ کیف پول"
                icon: "add"
                onClicked: root.topUp()
            }
            Pressable {
                id: withdrawButton
                objectName: "walletWithdraw"
                enabled: root.balance.canWithdraw
                semanticLabel: "انتقال به بانک"
                radius: 12
                onActivated: root.withdraw()
                Rectangle {
                    implicitWidth: ghostLabel.implicitWidth + 36
                    implicitHeight: 44
                    radius: 12
                    color: withdrawButton.enabled ? ZuvoTheme.neutral.onDark12 : ZuvoTheme.neutral.onDark6
                    ZuvoLabel {
                        id: ghostLabel
                        anchors.centerIn: parent
                        text: "انتقال به بانک"
                        style: ZuvoTheme.text.labelLarge.withColor(
                                   withdrawButton.enabled ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.neutral.onDark60)
                    }
                }
            }
        }
    }
}
