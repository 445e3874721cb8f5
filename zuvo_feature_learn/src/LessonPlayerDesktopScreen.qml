pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Learn

// "/learn/:course/:lesson": one lesson of one course, its player and the course panel.
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property LessonPage actions
    readonly property LessonPage shown: actions && actions.ready ? actions : null

    LessonPlayerDesktopView {
        anchors.fill: parent
        visible: page.shown !== null
        page: page.shown
        studyTabs: LessonStudyTabsDesktopScreen {
            page: page.shown
        }
    }
}
