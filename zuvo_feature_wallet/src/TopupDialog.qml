pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// The amount of a top-up: three presets or a custom amount, then on to the payment page.
WalletDialog {
    id: dialog
    objectName: "topupDialog"

    // The TopupForm of this opening; the screen discards it when the dialog closes.
    property TopupForm form: null
    property topupFace noView
    readonly property topupFace view: form ? form.view : noView
    readonly property bool submitting: view.submitting

    maxWidth: 420

    Connections {
        target: dialog.form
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
            labels: dialog.view.presets
            selectedIndex: dialog.view.selected
            enabled: !dialog.submitting
            onSelected: (index) => dialog.form.pickPreset(index)
        }
        ZuvoTextField {
            objectName: "topupCustom"
            width: parent.width
            label: "مبلغ دلخواه (تومان)"
            text: dialog.view.customText
            enabled: !dialog.submitting
            onEdited: (text) => dialog.form.setCustom(text)
        }
        WalletInlineFailure {
            visible: dialog.view.failureText !== ""
            width: parent.width
            message: dialog.view.failureText
        }
        WalletDialogActions {
            width: parent.width
            primaryLabel: dialog.view.payLabel
            secondaryLabel: "انصراف"
            busy: dialog.submitting
            primaryEnabled: dialog.view.canPay || dialog.submitting
            onPrimary: dialog.form.submit()
            onSecondary: dialog.close()
        }
    }
}
