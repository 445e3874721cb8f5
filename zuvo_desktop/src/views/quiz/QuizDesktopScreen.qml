import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/quizzes/:id", outside the shell.
Item {
    id: page

    required property PageActions actions

    QuizDesktopView {
        anchors.fill: parent
        quiz: page.actions ? page.actions.quiz : null
        paper: page.actions ? page.actions.paper : null
        available: page.actions ? page.actions.available : false
        onBack: page.actions.back()
    }
}
