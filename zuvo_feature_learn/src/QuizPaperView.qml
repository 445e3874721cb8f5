pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The desktop paper of an open attempt: header with the count and the remaining time, one
// card per question (digits pick options), and the submit bar.
Item {
    id: root

    signal back()
    signal choose(real questionId, real optionId)
    signal requestSubmit()
    signal confirmAnswered(bool yes)
    signal exitAnswered(bool yes)

    property quizSheet sheet
    // QuizQuestionRow values.
    property RowList questions
    property bool hasTime: false
    property string timeText
    property bool timeDanger: false

    function askToConfirm(text) {
        confirm.text = text;
        confirm.open();
    }
    function askToLeave() {
        leave.open();
    }

    Component.onCompleted: {
        if (cards.count > 0)
            cards.itemAt(0).forceActiveFocus();
    }

    QuizTopBar {
        id: bar
        title: root.sheet.title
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
                text: root.sheet.answeredText
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                id: time
                objectName: "timeText"
                anchors.right: parent.right
                visible: root.hasTime
                text: root.timeText
                style: ZuvoTheme.text.titleSmall.withColor(
                           root.timeDanger ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.ink)
            }
        }
        ZuvoProgressBar {
            width: parent.width
            height: 6
            value: root.sheet.total > 0 ? root.sheet.answered / root.sheet.total : 0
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

                // A choice changes the rows in place: the cards (with the focus in one of
                // them) stay as they are.
                Repeater {
                    id: cards
                    model: root.questions
                    delegate: QuizQuestionCard {
                        required property int index
                        required property real questionId
                        required property string number
                        required property string body
                        required property bool multiple
                        required property RowList options
                        objectName: "card" + index
                        width: column.width
                        questionNumber: number
                        questionBody: body
                        multipleChoice: multiple
                        optionRows: options
                        focus: index === 0
                        onPicked: optionId => root.choose(questionId, optionId)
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
            busy: root.sheet.isWriting
            enabled: !busy
            onClicked: root.requestSubmit()
        }
    }

    QuizDialog {
        id: confirm
        objectName: "confirmDialog"
        noLabel: "برمی‌گردم"
        yesLabel: "ثبت کن"
        yesPrimary: true
        onAnswered: yes => root.confirmAnswered(yes)
    }
    QuizDialog {
        id: leave
        objectName: "exitDialog"
        text: "پاسخ‌های شما هنوز ثبت نشده است. با بستن برنامه از بین می‌رود."
        noLabel: "برمی‌گردم"
        yesLabel: "بستن برنامه"
        onAnswered: yes => root.exitAnswered(yes)
        // Closed any other way: no. Later: a button closes the dialog before it answers, and
        // only the first answer counts. Qt.callLater: the 6.4 linter takes it for a property.
        onClosed: Qt.callLater(() => { if (root) root.exitAnswered(false); }) // qmllint disable type
    }
}
