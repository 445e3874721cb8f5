import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/parts": the location's filters go to the page's model, and its filters come back as the
// location.
Item {
    id: page

    required property PageActions actions
    readonly property var model: actions ? actions.page : null

    function _sync() {
        if (!model)
            return;
        model.signedIn = actions.signedIn;
        model.query = actions.query;
    }
    Component.onCompleted: _sync()
    Connections {
        target: page.actions
        function onLocationChanged() { page._sync(); }
        function onSignedInChanged() { page._sync(); }
    }

    Loader {
        anchors.fill: parent
        active: page.model !== null
        sourceComponent: PartsDesktopView {
            model: page.model
        }
    }
}
