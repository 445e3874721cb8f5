pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Paying part of the order from the wallet balance.
ZuvoCard {
    id: card

    signal changed(bool on)

    property bool useWallet: false
    property real applied: 0

    implicitHeight: column.implicitHeight + 2 * padding
    padding: 16

    Column {
        id: column
        width: card.width - 2 * card.padding
        spacing: 6
        Row {
            width: parent.width
            spacing: 10
            ZuvoToggle {
                objectName: "checkoutWallet"
                value: card.useWallet
                label: "پرداخت از کیف پول"
                onToggled: (v) => card.changed(v)
            }
            ZuvoLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "پرداخت از کیف پول"
                style: ZuvoTheme.text.titleSmall
            }
        }
        ZuvoLabel {
            objectName: "walletApplied"
            width: parent.width
            visible: card.useWallet && card.applied > 0
            text: Fa.toman(card.applied, true) + " از کیف پول کم می‌شود"
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.tint("success").foreground)
        }
    }
}
