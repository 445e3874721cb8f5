pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The study tabs under the lesson player: description, the learner's notes, the lesson's
// files and its questions.
Column {
    id: root
    objectName: "studyTabs"

    property LessonPage page
    property real windowWidth: Window.window ? Window.window.width : width

    width: parent ? parent.width : implicitWidth
    spacing: 14

    DesktopTabStrip {
        objectName: "studyTabStrip"
        width: root.width
        tabs: ["توضیحات", "یادداشت‌های من", "پیوست‌ها",
               root.page ? root.page.questionsLabel : "پرسش و پاسخ"]
        selected: root.page ? root.page.studyTab : 0
        onSelectedTab: index => root.page.studyTab = index
    }
    ZuvoLabel {
        visible: root.page !== null && root.page.studyTab === 0
        width: root.width
        text: "برای این درس توضیحی ثبت نشده است"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
    }
    StudyNotesView {
        visible: root.page !== null && root.page.studyTab === 1
        width: root.width
        height: 430
        page: root.page
    }
    AttachmentsTwoUp {
        visible: root.page !== null && root.page.studyTab === 2
        width: root.width
        page: root.page
        windowWidth: root.windowWidth
    }
    StudyQuestionsView {
        visible: root.page !== null && root.page.studyTab === 3
        width: root.width
        height: 430
        page: root.page
    }
}
