pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Parts

// "/parts": the page object takes the location's filters and moves the location with its own.
Item {
    id: page

    required property PartsPage actions

    PartsDesktopView {
        anchors.fill: parent
        model: page.actions
    }
}
