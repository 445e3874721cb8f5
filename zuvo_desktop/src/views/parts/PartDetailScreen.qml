import QtQuick
import Zuvo.Desktop

// "/parts/:sku".
Item {
    id: page

    required property RouteEntry entry
    readonly property var model: entry && entry.actions ? entry.actions.detail : null

    Component.onCompleted: if (model) model.signedIn = entry.signedIn
    Connections {
        target: page.entry
        function onSignedInChanged() {
            if (page.model)
                page.model.signedIn = page.entry.signedIn;
        }
    }

    Loader {
        anchors.fill: parent
        active: page.model !== null
        sourceComponent: PartDetailView {
            model: page.model
            onBack: page.entry.actions.back()
            onOpenCourse: slug => page.entry.actions.openCourse(slug)
        }
    }
}
