import QtQuick
import Zuvo.Desktop

// "/learn/:course/:lesson": one lesson of one course, its player and the course panel.
Item {
    id: page

    required property RouteEntry entry
    readonly property var model: entry.actions ? entry.actions.page : null

    LessonPlayerDesktopView {
        anchors.fill: parent
        visible: page.model !== null
        model: page.model
        studyTabs: LessonStudyTabsDesktopScreen {
            panel: page.model ? page.model.study : null
        }
    }
}
