import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/settings/appearance".
Item {
    id: page

    required property PageActions actions
    readonly property var palette: actions ? actions.palette : null

    AppearanceView {
        anchors.fill: parent
        currentIndex: page.palette ? page.palette.state.index : 0
        storedOnAccount: page.palette ? page.actions.onAccount : false
        onChosen: (index) => page.palette.chooseIndex(index)
    }
}
