pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Learn

// "/downloads".
Item {
    id: screen

    required property DownloadsPage actions

    Component.onCompleted: actions.refresh()

    DownloadsDesktopView {
        anchors.fill: parent
        summary: screen.actions.summary
        rows: screen.actions.rows
        onOpened: (courseSlug, lessonId) => screen.actions.openDownload(courseSlug, lessonId)
        onRemoved: (lessonId) => screen.actions.remove(lessonId)
        onRemovedAll: screen.actions.removeAll()
        onCapChosen: (index) => screen.actions.chooseCap(index)
    }
}
