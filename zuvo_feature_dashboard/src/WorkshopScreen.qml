pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// "/workshops/:id".
Item {
    id: page

    required property WorkshopPage actions

    WorkshopView {
        objectName: "workshopView"
        anchors.fill: parent
        detail: page.actions.detail
        onBack: page.actions.back()
        onRetried: page.actions.retry()
        onReminderChanged: (value) => page.actions.setReminder(value)
        onJoined: (link) => page.actions.openExternal(link)
        onOpenLesson: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
    }
}
