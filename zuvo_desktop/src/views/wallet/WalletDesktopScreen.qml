import QtQuick
import Zuvo.Desktop

// "/wallet".
Item {
    id: page

    required property RouteEntry entry
    readonly property var actions: entry.actions

    WalletDesktopView {
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ loading: true })
        onSignIn: page.actions.signIn()
        onRetry: page.actions.retry()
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

    JalaliRangeDialog {
        id: rangeDialog
        onPicked: (from, to) => page.actions.setRange(from, to)
    }
}
