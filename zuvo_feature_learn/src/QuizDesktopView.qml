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

    property QuizController quiz
    property QuizPaper paper
    property bool available: true
    readonly property bool showsPaper: paper !== null && quiz !== null && quiz.state.stage === 1
                                    && quiz.state.hasAttempt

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
                objectName: "paperView"
                width: column.width
                height: column.height
                quiz: root.quiz
                paper: root.paper
                onBack: root.back()
            }
        }
        Repeater {
            model: root.showsPaper ? 0 : 1
            QuizView {
                width: column.width
                height: column.height
                quiz: root.quiz
                available: root.available
                onBack: root.back()
            }
        }
    }
}
