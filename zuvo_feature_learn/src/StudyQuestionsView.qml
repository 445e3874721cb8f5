pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson's public questions with their answers, and the composer to ask one.
Item {
    id: root

    property StudyPanel panel
    // The questions controller's state gadget, not registered for QML yet.
    readonly property var state: panel ? panel.questions.state : null
    // loading, failure, empty, list
    readonly property string body: !state || state.isLoading ? "loading"
                                   : !state.failure.isNone ? "failure"
                                   : panel.questionRows.count === 0 ? "empty" : "list"

    Connections {
        target: root.panel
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
                    failure: root.state.failure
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
                model: root.body === "list" ? root.panel.questionRows : null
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
                visible: root.body === "list" && root.state.hasMore
                label: root.panel ? root.panel.moreLabel : ""
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                onClicked: root.panel.loadMore()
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
        busy: root.state !== null && root.state.isAsking
        onSaved: root.panel.ask(text)
    }
}
