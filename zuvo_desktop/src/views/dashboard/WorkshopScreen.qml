import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/workshops/:id".
Item {
    id: page

    required property PageActions actions
    readonly property var screen: actions ? actions.screen : null

    WorkshopView {
        objectName: "workshopView"
        anchors.fill: parent
        view: page.screen ? page.screen.view : ({mode: "loading"})
        onBack: page.actions.back()
        onRetried: page.screen.retry()
        onReminderChanged: (value) => page.screen.setReminder(value)
        onJoined: (link) => page.actions.openExternal(link)
        onOpenLesson: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
    }
}
