pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// "/workshops/:id".
Item {
    id: page

    required property WorkshopActions actions
    readonly property WorkshopScreenModel screen: actions ? actions.screen : null
    // Without a model: the loading face.
    property workshopPage _loading

    WorkshopView {
        objectName: "workshopView"
        anchors.fill: parent
        view: page.screen ? page.screen.view : page._loading
        onBack: page.actions.back()
        onRetried: page.screen.retry()
        onReminderChanged: (value) => page.screen.setReminder(value)
        onJoined: (link) => page.actions.openExternal(link)
        onOpenLesson: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
    }
}
