pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Learn

// "/quizzes/:id", outside the shell.
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property QuizPage actions
    property quizSheet noSheet
    property quizBrief noBrief
    property quizVerdict noVerdict

    QuizDesktopView {
        id: view
        anchors.fill: parent
        available: page.actions ? page.actions.available : false
        sheet: page.actions ? page.actions.sheet : page.noSheet
        brief: page.actions ? page.actions.brief : page.noBrief
        verdict: page.actions ? page.actions.verdict : page.noVerdict
        questions: page.actions ? page.actions.questions : null
        reviews: page.actions ? page.actions.reviews : null
        paperOpen: page.actions ? page.actions.paperOpen : false
        hasTime: page.actions ? page.actions.hasTime : false
        timeText: page.actions ? page.actions.timeText : ""
        timeDanger: page.actions ? page.actions.timeDanger : false
        onBack: page.actions.back()
        onStart: page.actions.start()
        onAgain: page.actions.again()
        onChoose: (questionId, optionId) => page.actions.choose(questionId, optionId)
        onSubmit: page.actions.submit()
        onRequestSubmit: page.actions.requestSubmit()
        onConfirmAnswered: yes => page.actions.confirmAnswered(yes)
        onExitAnswered: yes => { if (page.actions) page.actions.exitAnswered(yes); }
    }
    Connections {
        target: page.actions
        function onConfirmRequested(text) {
            view.askToConfirm(text);
        }
        function onExitRequested() {
            view.askToLeave();
        }
    }
}
