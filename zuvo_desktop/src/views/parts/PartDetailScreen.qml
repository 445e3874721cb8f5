import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/parts/:sku".
Item {
    id: page

    required property PageActions actions
    readonly property var model: actions ? actions.detail : null

    Component.onCompleted: if (model) model.signedIn = actions.signedIn
    Connections {
        target: page.actions
        function onSignedInChanged() {
            if (page.model)
                page.model.signedIn = page.actions.signedIn;
        }
    }

    Loader {
        anchors.fill: parent
        active: page.model !== null
        sourceComponent: PartDetailView {
            model: page.model
            onBack: page.actions.back()
            onOpenCourse: slug => page.actions.openCourse(slug)
        }
    }
}
