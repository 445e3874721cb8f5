pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The desktop paper of an open attempt: header with the count and the remaining time, one
// card per question (digits pick options), and the submit bar. The paper object keeps the
// clock, submits at the deadline and asks before the program closes.
Item {
    id: root

    signal back()

    property QuizController quiz
    property QuizPaper paper
    readonly property var state: quiz ? quiz.state : null
    readonly property var questions: state ? state.questions : []

    function announce() {
        if (root.state && !root.state.actionFailure.isNone) {
            Qt.callLater(() => {
                if (!root.quiz || root.quiz.state.actionFailure.isNone)
                    return;
                ZuvoSnack.announce(root.quiz.state.actionFailure.message);
                root.quiz.clearNotice();
            });
        }
    }
    onStateChanged: announce()
    Component.onCompleted: {
        announce();
        if (cards.count > 0)
            cards.itemAt(0).forceActiveFocus();
    }

    Connections {
        target: root.paper
        function onConfirmRequested(text) {
            confirm.text = text;
            confirm.open();
        }
        function onExitRequested() {
            leave.open();
        }
    }

    QuizTopBar {
        id: bar
        title: root.state ? root.state.title : "آزمون"
        onBack: root.back()
    }

    Column {
        id: header
        objectName: "paperHeader"
        anchors.top: bar.bottom
        anchors.topMargin: 8
        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(count.implicitHeight, time.implicitHeight)

            ZuvoLabel {
                id: count
                objectName: "answeredOf"
                anchors.left: parent.left
                text: root.state ? root.state.answeredText : ""
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                id: time
                objectName: "timeText"
                anchors.right: parent.right
                visible: root.paper !== null && root.paper.hasTime
                text: root.paper ? root.paper.timeText : ""
                style: ZuvoTheme.text.titleSmall.withColor(
                           root.paper && root.paper.timeDanger ? ZuvoTheme.neutral.danger
                                                               : ZuvoTheme.colors.ink)
            }
        }
        ZuvoProgressBar {
            width: parent.width
            height: 6
            value: root.state && root.state.total > 0 ? root.state.answered / root.state.total : 0
        }
        ZuvoLabel {
            width: parent.width
            text: "برای انتخاب، شمارهٔ گزینه را روی صفحه‌کلید بزنید"
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.topMargin: 14
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: list.height + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        FocusScope {
            id: list
            width: scroller.width
            height: column.height
            focus: true

            Column {
                id: column
                width: parent.width
                spacing: 12

                // By count: a choice gives a new list of the same questions, and the cards
                // (with the focus in one of them) stay as they are.
                Repeater {
                    id: cards
                    model: root.questions.length
                    delegate: QuizQuestionCard {
                        required property int index
                        objectName: "card" + index
                        width: column.width
                        question: root.questions[index]
                        focus: index === 0
                        onPicked: optionId => root.quiz.chooseOption(question.id, optionId)
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 76
        color: ZuvoTheme.neutral.page

        ZuvoButton {
            objectName: "submit"
            anchors.centerIn: parent
            width: parent.width
            label: "ثبت پاسخ‌ها"
            expand: true
            busy: root.state !== null && root.state.isWriting
            enabled: !busy
            onClicked: root.paper.requestSubmit()
        }
    }

    QuizDialog {
        id: confirm
        objectName: "confirmDialog"
        noLabel: "برمی‌گردم"
        yesLabel: "ثبت کن"
        yesPrimary: true
        onAnswered: yes => root.paper.confirmAnswered(yes)
    }
    QuizDialog {
        id: leave
        objectName: "exitDialog"
        text: "پاسخ‌های شما هنوز ثبت نشده است. با بستن برنامه از بین می‌رود."
        noLabel: "برمی‌گردم"
        yesLabel: "بستن برنامه"
        onAnswered: yes => root.paper.exitAnswered(yes)
        // Qt.callLater: the 6.4 linter takes it for a property.
        onClosed: Qt.callLater(() => { if (root.paper) root.paper.exitAnswered(false); }) // qmllint disable type
    }
}
