import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/learn/:course/:lesson": one lesson of one course, its player and the course panel.
Item {
    id: page

    required property PageActions actions
    readonly property var model: actions ? actions.page : null

    LessonPlayerDesktopView {
        anchors.fill: parent
        visible: page.model !== null
        model: page.model
        studyTabs: LessonStudyTabsDesktopScreen {
            panel: page.model ? page.model.study : null
        }
    }
}
