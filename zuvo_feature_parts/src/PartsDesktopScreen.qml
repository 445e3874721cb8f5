import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Parts

// "/parts": the location's filters go to the page's model, and its filters come back as the
// location.
Item {
    id: page

    required property PartsPage actions
    readonly property PartsScreenModel model: actions ? actions.page : null

    Loader {
        anchors.fill: parent
        active: page.model !== null
        sourceComponent: PartsDesktopView {
            model: page.model
        }
    }
}
