pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// A withdrawal to a bank account: the form, a review of it, then the queued request.
WalletDialog {
    id: dialog
    objectName: "withdrawDialog"

    // The WithdrawForm of this opening; the screen discards it when the dialog closes.
    property WithdrawForm form: null
    property withdrawFace noView
    readonly property withdrawFace view: form ? form.view : noView
    readonly property string stage: view.stage
    readonly property bool submitting: view.submitting

    maxWidth: 440

    WalletDialogFrame {
        objectName: "withdrawForm"
        visible: dialog.stage === "form"
        width: parent.width
        title: "انتقال به حساب بانکی"

        ZuvoTextField {
            objectName: "withdrawAmount"
            width: parent.width
            label: "مبلغ (تومان)"
            text: dialog.view.amountText
            errorText: dialog.view.amountError
            enabled: !dialog.submitting
            onEdited: (text) => dialog.form.setAmount(text)
        }
        ZuvoLabel {
            width: parent.width
            text: dialog.view.withdrawableText
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        Column {
            width: parent.width
            spacing: 6
            ZuvoLabel {
                anchors.left: parent.left
                text: "شمارهٔ شبا"
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            // Laid out left to right: "IR", then the 24 digits.
            Row {
                width: parent.width
                spacing: 8
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Rectangle {
                    width: 52
                    height: 48
                    radius: 12
                    color: ZuvoTheme.colors.infoBg
                    border.color: dialog.view.ibanError !== "" ? ZuvoTheme.neutral.danger : ZuvoTheme.neutral.fieldBorder
                    ZuvoLabel {
                        anchors.centerIn: parent
                        text: "IR"
                        style: ZuvoTheme.text.titleSmall.latin()
                    }
                }
                ZuvoTextField {
                    id: iban
                    objectName: "withdrawIban"
                    width: parent.width - 60
                    hint: "۲۴ رقم"
                    text: dialog.view.ibanText
                    latin: true
                    // No cut while typing or pasting: the model keeps the 24 digits of what
                    // came in, spaces and IR taken out, and the field shows them.
                    semanticLabel: "شمارهٔ شبا"
                    enabled: !dialog.submitting
                    onEdited: (text) => {
                        dialog.form.setIban(text);
                        const field = iban.input as TextInput;
                        const digits = dialog.view.ibanText;
                        if (field && field.text !== digits)
                            field.text = digits;
                    }
                    readonly property bool focused: input !== null && input.activeFocus
                    onFocusedChanged: if (!focused && dialog.form) dialog.form.leaveIban()
                }
            }
            ZuvoLabel {
                objectName: "ibanError"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: dialog.view.ibanError
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.danger)
            }
        }
        ZuvoTextField {
            objectName: "withdrawHolder"
            width: parent.width
            label: "نام صاحب حساب"
            text: dialog.view.holderText
            persianDigits: false
            enabled: !dialog.submitting
            onEdited: (text) => dialog.form.setHolder(text)
        }
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "همان‌طور که در بانک ثبت شده است. نام متفاوت، رایج‌ترین دلیل برگشت حواله است."
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        WalletDialogActions {
            objectName: "formActions"
            width: parent.width
            primaryLabel: "مرور و تأیید"
            secondaryLabel: "انصراف"
            primaryEnabled: dialog.view.canReview
            onPrimary: dialog.form.review()
            onSecondary: dialog.close()
        }
    }

    WalletDialogFrame {
        objectName: "withdrawReview"
        visible: dialog.stage === "review"
        width: parent.width
        title: "این درخواست را تأیید می‌کنید؟"

        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "مبلغ درخواستی بلافاصله از موجودی شما کسر می‌شود و شمارهٔ شبا پس از ثبت قابل تغییر نیست. لطفاً ۲۴ رقم را یک بار دیگر بررسی کنید."
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.warningText)
        }
        WalletSummaryRow {
            width: parent.width
            label: "مبلغ (تومان)"
            value: dialog.view.review.amount
            bold: true
        }
        WalletSummaryRow {
            width: parent.width
            label: "شمارهٔ شبا"
            value: dialog.view.review.iban
            latin: true
        }
        WalletSummaryRow {
            width: parent.width
            label: "نام صاحب حساب"
            value: dialog.view.review.holder
        }
        WalletInlineFailure {
            visible: dialog.view.failureText !== ""
            width: parent.width
            message: dialog.view.failureText
        }
        WalletDialogActions {
            objectName: "reviewActions"
            width: parent.width
            primaryLabel: "ثبت درخواست"
            secondaryLabel: "ویرایش"
            busy: dialog.submitting
            primaryEnabled: dialog.view.canSubmit || dialog.submitting
            onPrimary: dialog.form.submit()
            onSecondary: dialog.form.edit()
        }
    }

    WalletDialogFrame {
        objectName: "withdrawQueued"
        visible: dialog.stage === "queued"
        width: parent.width
        title: "درخواست شما ثبت شد"

        Row {
            anchors.left: parent.left
            spacing: 8
            ZuvoIcon {
                name: "schedule"
                size: 18
                color: ZuvoTheme.colors.primaryDeep
            }
            ZuvoLabel {
                objectName: "queuedStatus"
                text: dialog.view.queued.status
                style: ZuvoTheme.text.bodyMedium.withWeight(Font.Bold)
            }
        }
        WalletSummaryRow {
            width: parent.width
            label: "مبلغ (تومان)"
            value: dialog.view.queued.amount
        }
        WalletSummaryRow {
            objectName: "queuedAccount"
            width: parent.width
            label: "شمارهٔ شبا"
            value: dialog.view.queued.account
            latin: true
        }
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "مبلغ درخواستی از موجودی شما کسر و تا زمان بررسی نگهداری می‌شود."
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        Item {
            width: parent.width
            height: done.height
            ZuvoButton {
                id: done
                objectName: "withdrawDone"
                anchors.right: parent.right
                label: "باشه"
                onClicked: dialog.close()
            }
        }
    }
}
