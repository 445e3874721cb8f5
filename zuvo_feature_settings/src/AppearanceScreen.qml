pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Settings

// "/settings/appearance".
Item {
    id: page

    required property AppearancePage actions

    AppearanceView {
        anchors.fill: parent
        currentIndex: page.actions.currentIndex
        storedOnAccount: page.actions.storedOnAccount
        onChosen: (index) => page.actions.choose(index)
    }
}
