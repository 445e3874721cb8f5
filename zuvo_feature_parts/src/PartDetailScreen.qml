pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Parts

// "/parts/:sku".
Item {
    id: page

    required property PartDetailPage actions

    PartDetailView {
        anchors.fill: parent
        model: page.actions
        onBack: page.actions.back()
        onOpenCourse: slug => page.actions.openCourse(slug)
    }
}
