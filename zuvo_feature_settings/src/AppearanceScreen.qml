pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Settings

// "/settings/appearance".
Item {
    id: page

    required property SettingsActions actions
    readonly property var palette: actions ? actions.palette : null

    AppearanceView {
        anchors.fill: parent
        currentIndex: page.palette ? page.palette.state.index : 0
        storedOnAccount: page.palette ? page.actions.storedOnAccount : false
        onChosen: (index) => page.palette.chooseIndex(index)
    }
}
