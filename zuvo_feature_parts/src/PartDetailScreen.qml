import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Parts

// "/parts/:sku".
Item {
    id: page

    required property PartDetailPage actions
    readonly property PartDetailModel model: actions ? actions.detail : null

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
