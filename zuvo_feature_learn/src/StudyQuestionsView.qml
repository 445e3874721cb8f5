pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson's public questions with their answers, and the composer to ask one.
Item {
    id: root

    property LessonPage page
    // loading, failure, empty, list
    readonly property string body: !page || page.questions.isLoading ? "loading"
                                   : !page.questions.failure.isNone ? "failure"
                                   : page.questionRows.count === 0 ? "empty" : "list"

    Connections {
        target: root.page
        function onQuestionAsked() {
            composer.text = "";
        }
    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: composer.top
        anchors.bottomMargin: 12
        width: root.width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            width: root.width
            spacing: 10

            Repeater {
                model: root.body === "loading" ? 2 : 0
                delegate: Shimmer {
                    width: list.width
                    height: 64
                    radius: 12
                }
            }
            // A Repeater, not a Loader: a Loader cannot make a bound component on Qt 6.4.
            Repeater {
                model: root.body === "failure" ? 1 : 0
                FailureView {
                    width: list.width
                    failure: root.page.questions.failure
                    compact: true
                }
            }
            EmptyState {
                visible: root.body === "empty"
                width: list.width
                compact: true
                title: "اولین پرسش را شما بپرسید"
                icon: "forum"
            }
            Repeater {
                model: root.body === "list" ? root.page.questionRows : null
                delegate: Item {
                    id: entry
                    required property string author
                    required property string body
                    required property date createdAt
                    required property string badge
                    required property string badgeStyle
                    required property bool reply
                    required property bool gapAfter
                    width: list.width
                    // A small gap before the next question.
                    height: thread.implicitHeight + (gapAfter ? 8 : 0)

                    ThreadEntry {
                        id: thread
                        width: parent.width
                        author: entry.author
                        body: entry.body
                        time: FaDate.relative(entry.createdAt)
                        statusLabel: entry.badge
                        statusStyle: ZuvoTheme.colors.tint(entry.badgeStyle)
                        indent: entry.reply
                    }
                }
            }
            ZuvoButton {
                objectName: "moreQuestions"
                visible: root.body === "list" && root.page.questions.hasMore
                label: root.page ? root.page.moreLabel : ""
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                onClicked: root.page.loadMoreQuestions()
            }
        }
    }

    StudyComposer {
        id: composer
        objectName: "questionComposer"
        anchors.bottom: parent.bottom
        width: root.width
        hint: "پرسش خود را بنویسید…"
        action: "ثبت پرسش"
        busy: root.page !== null && root.page.questions.isAsking
        onSaved: root.page.ask(text)
    }
}
