pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The amount of a top-up: three presets or a custom amount, then on to the payment page.
WalletDialog {
    id: dialog
    objectName: "topupDialog"

    // A TopupDialogModel for this opening, and its view, still a map.
    property var model: null
    readonly property var view: model ? model.view : ({})
    readonly property bool submitting: view.submitting === true

    maxWidth: 420

    Connections {
        target: dialog.model
        function onDone() { dialog.close() }
    }

    WalletDialogFrame {
        width: parent.width
        title: "شارژ کیف پول"

        ZuvoLabel {
            width: parent.width
            text: "مبلغ شارژ"
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoChipRow {
            objectName: "topupPresets"
            width: parent.width
            labels: dialog.view.presets || []
            selectedIndex: dialog.view.selected === undefined ? -1 : dialog.view.selected
            enabled: !dialog.submitting
            onSelected: (index) => dialog.model.pickPreset(index)
        }
        ZuvoTextField {
            objectName: "topupCustom"
            width: parent.width
            label: "مبلغ دلخواه (تومان)"
            text: dialog.view.customText || ""
            enabled: !dialog.submitting
            onEdited: (text) => dialog.model.setCustom(text)
        }
        WalletInlineFailure {
            visible: (dialog.view.failureText || "") !== ""
            width: parent.width
            message: dialog.view.failureText || ""
        }
        WalletDialogActions {
            width: parent.width
            primaryLabel: dialog.view.payLabel || "پرداخت"
            secondaryLabel: "انصراف"
            busy: dialog.submitting
            primaryEnabled: dialog.view.canPay === true || dialog.submitting
            onPrimary: dialog.model.submit()
            onSecondary: dialog.close()
        }
    }
}
