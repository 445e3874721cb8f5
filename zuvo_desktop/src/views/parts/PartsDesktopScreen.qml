import QtQuick
import Zuvo.Desktop

// "/parts": the location's filters go to the page's model, and its filters come back as the
// location.
Item {
    id: page

    required property RouteEntry entry
    readonly property var model: entry && entry.actions ? entry.actions.page : null

    function _sync() {
        if (!model)
            return;
        model.signedIn = entry.signedIn;
        model.query = entry.query;
    }
    Component.onCompleted: _sync()
    Connections {
        target: page.entry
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
