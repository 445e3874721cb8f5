pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The quiz page's layout: the desktop paper while an attempt is open, else the quiz view,
// centred in a column at most 720 wide over the page's background.
Rectangle {
    id: root

    signal back()
    signal start()
    signal again()
    signal choose(real questionId, real optionId)
    signal submit()
    signal requestSubmit()
    signal confirmAnswered(bool yes)
    signal exitAnswered(bool yes)

    property bool available: true
    property quizSheet sheet
    property quizBrief brief
    property quizVerdict verdict
    property RowList questions
    property RowList reviews
    property bool paperOpen: false
    property bool hasTime: false
    property string timeText
    property bool timeDanger: false
    readonly property bool showsPaper: paperOpen && sheet.stage === 1 && sheet.hasAttempt

    // The paper's questions: before a submission with unanswered questions, and before the
    // program closes.
    signal confirmAsked(string text)
    signal leaveAsked()
    function askToConfirm(text) {
        root.confirmAsked(text);
    }
    function askToLeave() {
        root.leaveAsked();
    }

    color: ZuvoTheme.neutral.page

    Item {
        id: column
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(720, parent.width - 32)

        // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
        Repeater {
            model: root.showsPaper ? 1 : 0
            QuizPaperView {
                id: paperView
                objectName: "paperView"
                width: column.width
                height: column.height
                sheet: root.sheet
                questions: root.questions
                hasTime: root.hasTime
                timeText: root.timeText
                timeDanger: root.timeDanger
                onBack: root.back()
                onChoose: (questionId, optionId) => root.choose(questionId, optionId)
                onRequestSubmit: root.requestSubmit()
                onConfirmAnswered: yes => root.confirmAnswered(yes)
                onExitAnswered: yes => root.exitAnswered(yes)
                Connections {
                    target: root
                    function onConfirmAsked(text) {
                        paperView.askToConfirm(text);
                    }
                    function onLeaveAsked() {
                        paperView.askToLeave();
                    }
                }
            }
        }
        Repeater {
            model: root.showsPaper ? 0 : 1
            QuizView {
                width: column.width
                height: column.height
                sheet: root.sheet
                brief: root.brief
                verdict: root.verdict
                questions: root.questions
                reviews: root.reviews
                available: root.available
                onBack: root.back()
                onStart: root.start()
                onAgain: root.again()
                onChoose: (questionId, optionId) => root.choose(questionId, optionId)
                onSubmit: root.submit()
            }
        }
    }
}
