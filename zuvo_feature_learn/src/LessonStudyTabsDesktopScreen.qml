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

    property StudyPanel panel
    property real windowWidth: Window.window ? Window.window.width : width

    width: parent ? parent.width : implicitWidth
    spacing: 14

    DesktopTabStrip {
        objectName: "studyTabStrip"
        width: root.width
        tabs: ["توضیحات", "یادداشت‌های من", "پیوست‌ها",
               root.panel ? root.panel.questionsLabel : "پرسش و پاسخ"]
        selected: root.panel ? root.panel.tab : 0
        onSelectedTab: index => root.panel.tab = index
    }
    ZuvoLabel {
        visible: root.panel !== null && root.panel.tab === 0
        width: root.width
        text: "برای این درس توضیحی ثبت نشده است"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
    }
    StudyNotesView {
        visible: root.panel !== null && root.panel.tab === 1
        width: root.width
        height: 430
        panel: root.panel
    }
    AttachmentsTwoUp {
        visible: root.panel !== null && root.panel.tab === 2
        width: root.width
        panel: root.panel
        windowWidth: root.windowWidth
    }
    StudyQuestionsView {
        visible: root.panel !== null && root.panel.tab === 3
        width: root.width
        height: 430
        panel: root.panel
    }
}
