pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// One quiz's screen outside the desktop paper: loading, failure, not available here, the
// brief with its start action, the result with its answer sheet, and a plain paper for a
// sitting without an attempt.
Item {
    id: root

    signal back()
    signal start()
    signal again()
    signal choose(real questionId, real optionId)
    signal submit()

    property quizSheet sheet
    property quizBrief brief
    property quizVerdict verdict
    // QuizQuestionRow values, for a sitting without an attempt.
    property RowList questions
    // QuizReviewRow values.
    property RowList reviews
    property bool available: true
    // loading, failure, none, result, sitting, brief
    readonly property string body: {
        if (sheet.isLoading)
            return "loading";
        if (!sheet.failure.isNone)
            return "failure";
        if (!sheet.hasQuiz)
            return "none";
        return sheet.stage === 2 ? "result" : sheet.stage === 1 ? "sitting" : "brief";
    }

    QuizTopBar {
        id: bar
        title: root.sheet.title
        onBack: root.back()
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: 14

            // Loading.
            Repeater {
                model: root.body === "loading" ? [120, 92, 92] : []
                delegate: Shimmer {
                    required property real modelData
                    width: content.width
                    height: modelData
                    radius: 16
                }
            }

            // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
            Repeater {
                model: root.body === "failure" ? 1 : 0
                FailureView {
                    objectName: "loadFailure"
                    width: content.width
                    failure: root.sheet.failure
                    retry: true
                    onRetried: root.again()
                }
            }

            EmptyState {
                objectName: "unavailable"
                visible: root.body === "none"
                width: content.width
                title: "آزمون روی این دستگاه در دسترس نیست"
                icon: "quiz"
            }

            // Brief.
            ZuvoCard {
                id: briefCard
                objectName: "brief"
                visible: root.body === "brief"
                width: content.width
                padding: 20

                Column {
                    id: briefColumn
                    width: parent.width
                    spacing: 12

                    ZuvoLabel {
                        width: parent.width
                        text: "پیش از شروع"
                        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: root.sheet.title
                        style: ZuvoTheme.text.headlineSmall
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            id: facts
                            // The facts' texts, beside their icons in the model.
                            readonly property list<string> texts: [root.brief.questions,
                                                                   root.brief.time,
                                                                   root.brief.passMark]
                            model: root.body === "brief" && root.brief.known
                                   ? ["help_outline", "schedule", "flag"] : []
                            delegate: Rectangle {
                                id: fact
                                // The icon.
                                required property string modelData
                                required property int index
                                width: factRow.width + 24
                                height: 32
                                radius: 16
                                color: ZuvoTheme.neutral.page
                                border.width: 1
                                border.color: ZuvoTheme.neutral.hairline
                                Row {
                                    id: factRow
                                    anchors.centerIn: parent
                                    spacing: 6
                                    ZuvoIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: fact.modelData
                                        size: 16
                                        color: ZuvoTheme.neutral.muted
                                    }
                                    ZuvoLabel {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: facts.texts[fact.index]
                                        style: ZuvoTheme.text.labelLarge
                                    }
                                }
                            }
                        }
                    }
                    ZuvoLabel {
                        objectName: "attempts"
                        width: parent.width
                        text: root.brief.attempts
                        style: ZuvoTheme.text.labelLarge.withColor(
                                   root.brief.attemptsDanger ? ZuvoTheme.neutral.danger
                                                             : ZuvoTheme.neutral.muted)
                    }
                }
            }
            EmptyState {
                objectName: "inactive"
                visible: root.body === "brief" && !root.brief.active
                width: content.width
                compact: true
                title: "این آزمون در دسترس نیست"
                icon: "lock_clock"
            }
            ZuvoButton {
                objectName: "start"
                visible: root.body === "brief" && root.brief.active && root.available
                width: content.width
                expand: true
                icon: "play_arrow"
                label: root.brief.startLabel
                busy: root.sheet.isWriting
                enabled: !busy && !root.brief.startBlocked
                onClicked: root.start()
            }
            EmptyState {
                objectName: "noRepository"
                visible: root.body === "brief" && root.brief.active && !root.available
                width: content.width
                compact: true
                title: "آزمون روی این دستگاه در دسترس نیست"
                icon: "cloud_off"
            }

            // Result.
            Repeater {
                model: root.body === "result" ? 1 : 0
                QuizResultView {
                    width: content.width
                    verdict: root.verdict
                    reviews: root.reviews
                    onAgain: root.again()
                    onBack: root.back()
                }
            }

            // A sitting without an attempt: the questions, no clock and no keys.
            Repeater {
                model: root.body === "sitting" ? root.questions : null
                delegate: QuizQuestionCard {
                    required property real questionId
                    required property string number
                    required property string body
                    required property bool multiple
                    required property RowList options
                    width: content.width
                    questionNumber: number
                    questionBody: body
                    multipleChoice: multiple
                    optionRows: options
                    keys: false
                    onPicked: optionId => root.choose(questionId, optionId)
                }
            }
            ZuvoButton {
                visible: root.body === "sitting"
                width: content.width
                expand: true
                label: "ثبت پاسخ‌ها"
                busy: root.sheet.isWriting
                enabled: !busy
                onClicked: root.submit()
            }
        }
    }
}
