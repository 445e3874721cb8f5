import QtQuick
import Zuvo.Desktop

// "/downloads".
Item {
    id: screen

    required property RouteEntry entry
    readonly property var model: entry.actions ? entry.actions.screen : null

    Component.onCompleted: if (model) model.refresh()

    DownloadsDesktopView {
        anchors.fill: parent
        page: screen.model ? screen.model.page : undefined
        onOpened: (copy) => screen.entry.actions.openDownload(copy.courseSlug, copy.lessonId)
        onRemoved: (lessonId) => screen.model.remove(lessonId)
        onRemovedAll: screen.model.removeAll()
        onCapChosen: (index) => screen.model.chooseCap(index)
    }
}
