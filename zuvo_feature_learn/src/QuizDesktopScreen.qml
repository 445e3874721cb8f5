pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Learn

// "/quizzes/:id", outside the shell.
Item {
    id: page

    required property QuizPage actions

    QuizDesktopView {
        anchors.fill: parent
        quiz: page.actions ? page.actions.quiz : null
        paper: page.actions ? page.actions.paper : null
        available: page.actions ? page.actions.available : false
        onBack: page.actions.back()
    }
}
