pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Learn

// "/learn/:course/:lesson": one lesson of one course, its player and the course panel.
Item {
    id: page

    required property LessonPage actions
    readonly property LessonPageModel model: actions ? actions.page : null

    LessonPlayerDesktopView {
        anchors.fill: parent
        visible: page.model !== null
        model: page.model
        studyTabs: LessonStudyTabsDesktopScreen {
            panel: page.model ? page.model.study : null
        }
    }
}
