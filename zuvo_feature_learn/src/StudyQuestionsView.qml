import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson's public questions with their answers, and the composer to ask one.
Item {
    id: root

    property StudyPanel panel
    readonly property var state: panel ? panel.questions.state : null
    // loading, failure, empty, list
    readonly property string body: !state || state.isLoading ? "loading"
                                   : !state.failure.isNone ? "failure"
                                   : state.entries.length === 0 ? "empty" : "list"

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
            Loader {
                width: list.width
                active: root.body === "failure"
                visible: active
                sourceComponent: FailureView {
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
                model: root.body === "list" ? root.state.entries : []
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property var next: index + 1 < root.state.entries.length
                                                ? root.state.entries[index + 1] : null
                    width: list.width
                    // A small gap before the next question.
                    height: thread.implicitHeight + (next !== null && !next.reply ? 8 : 0)

                    ThreadEntry {
                        id: thread
                        width: parent.width
                        author: entry.modelData.author
                        body: entry.modelData.body
                        time: FaDate.relative(entry.modelData.createdAt)
                        statusLabel: entry.modelData.badge
                        statusStyle: entry.modelData.badge !== ""
                                     ? ZuvoTheme.colors.tint(entry.modelData.badgeStyle) : undefined
                        indent: entry.modelData.reply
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
