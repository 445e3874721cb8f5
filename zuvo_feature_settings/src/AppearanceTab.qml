pragma ComponentBehavior: Bound

import QtQuick

// The profile page's appearance tab over the palette controller.
AppearanceTabView {
    id: tab

    // The palette controller and whether a choice also goes to the account.
    property var paletteController: null
    property bool onAccount: false

    currentIndex: paletteController ? paletteController.state.index : 0
    storedOnAccount: onAccount
    onChosen: (index) => paletteController.chooseIndex(index)
}
