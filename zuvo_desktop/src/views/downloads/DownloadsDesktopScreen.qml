import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/downloads".
Item {
    id: screen

    required property PageActions actions
    readonly property var model: actions ? actions.screen : null

    Component.onCompleted: if (model) model.refresh()

    DownloadsDesktopView {
        anchors.fill: parent
        page: screen.model ? screen.model.page : undefined
        onOpened: (copy) => screen.actions.openDownload(copy.courseSlug, copy.lessonId)
        onRemoved: (lessonId) => screen.model.remove(lessonId)
        onRemovedAll: screen.model.removeAll()
        onCapChosen: (index) => screen.model.chooseCap(index)
    }
}
