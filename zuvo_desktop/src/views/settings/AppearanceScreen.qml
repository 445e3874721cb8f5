import QtQuick
import Zuvo.Desktop

// "/settings/appearance".
Item {
    id: page

    required property RouteEntry entry
    readonly property var palette: entry.actions ? entry.actions.palette : null

    AppearanceView {
        anchors.fill: parent
        currentIndex: page.palette ? page.palette.state.index : 0
        storedOnAccount: page.palette ? page.entry.actions.onAccount : false
        onChosen: (index) => page.palette.chooseIndex(index)
    }
}
