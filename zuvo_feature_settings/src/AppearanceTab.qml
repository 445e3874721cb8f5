pragma ComponentBehavior: Bound

import QtQuick

// The profile page's appearance tab over the palette controller.
AppearanceTabView {
    id: tab

    // The palette controller; var: the profile page's object hands it over as a plain object.
    property var paletteController: null

    currentIndex: paletteController ? paletteController.state.index : 0
    onChosen: (index) => paletteController.chooseIndex(index)
}
