pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Wallet

// "/wallet".
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property WalletPage actions
    property walletStatus noStatus
    property walletBalanceFace noBalance
    property statementFilterBar noFilters
    property statementPagerFace noPager

    WalletDesktopView {
        objectName: "wallet"
        anchors.fill: parent
        status: page.actions ? page.actions.status : page.noStatus
        balance: page.actions ? page.actions.balance : page.noBalance
        filters: page.actions ? page.actions.filters : page.noFilters
        pager: page.actions ? page.actions.pager : page.noPager
        kinds: page.actions ? page.actions.kinds : null
        rows: page.actions ? page.actions.rows : null
        onSignIn: page.actions.signIn()
        onRetry: page.actions.retry()
        onTopUp: {
            topupDialog.form = page.actions.topupDialog();
            topupDialog.open();
        }
        onWithdraw: {
            withdrawDialog.form = page.actions.withdrawDialog();
            withdrawDialog.open();
        }
        onRangeRequested: {
            rangeDialog.picker = page.actions.rangePicker();
            rangeDialog.open();
        }
        onRangeCleared: page.actions.clearRange()
        onKindToggled: (kind) => page.actions.toggleKind(kind)
        onDirectionPicked: (direction) => page.actions.setDirection(direction)
        onFiltersCleared: page.actions.clearFilters()
        onPageRequested: (number) => page.actions.showPage(number)
        onExportRequested: page.actions.exportStatement()
    }

    // Each opening gets fresh controllers; closing lets them go.
    TopupDialog {
        id: topupDialog
        onClosed: {
            const form = topupDialog.form;
            topupDialog.form = null;
            if (form)
                form.discard();
        }
    }
    WithdrawDialog {
        id: withdrawDialog
        onClosed: {
            const form = withdrawDialog.form;
            withdrawDialog.form = null;
            if (form)
                form.discard();
        }
    }

    JalaliRangeDialog {
        id: rangeDialog
        onPicked: (from, to) => page.actions.setRange(from, to)
    }
}
