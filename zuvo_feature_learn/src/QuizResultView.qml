pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The verdict of a submitted attempt and its answer sheet.
Column {
    id: root

    signal again()
    signal back()

    property quizVerdict verdict
    // QuizReviewRow values.
    property RowList reviews
    readonly property zuvoStatusStyle tone: ZuvoTheme.colors.tint(verdict.passed ? "success" : "danger")

    spacing: 14

    Rectangle {
        objectName: "verdict"
        width: root.width
        height: verdictColumn.height + 40
        radius: 16
        color: root.tone.background

        Column {
            id: verdictColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 6

            ZuvoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.verdict.passed ? "check_circle" : "cancel"
                size: 44
                color: root.tone.foreground
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.verdict.passed ? "قبول شدید" : "این بار نشد"
                style: ZuvoTheme.text.headlineSmall.withColor(root.tone.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.verdict.percent
                style: ZuvoTheme.text.headlineSmall.withSize(34).withColor(root.tone.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.verdict.points
                style: ZuvoTheme.text.bodyMedium.withColor(root.tone.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.verdict.passMark
                style: ZuvoTheme.text.labelLarge.withColor(root.tone.foreground)
            }
        }
    }

    ZuvoLabel {
        width: root.width
        text: "پاسخ‌نامه"
        style: ZuvoTheme.text.titleMedium
    }

    Column {
        width: root.width
        spacing: 12

        Repeater {
            model: root.reviews
            delegate: ZuvoCard {
                id: review
                required property string number
                required property string body
                required property string badge
                required property string badgeStyle
                required property RowList options
                width: root.width
                radius: 13

                Column {
                    id: reviewColumn
                    width: parent.width
                    spacing: 8

                    Item {
                        width: parent.width
                        height: badgeChip.height
                        ZuvoLabel {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: review.number
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoBadge {
                            id: badgeChip
                            anchors.right: parent.right
                            label: review.badge
                            statusStyle: ZuvoTheme.colors.tint(review.badgeStyle)
                        }
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: review.body
                        style: ZuvoTheme.text.titleSmall
                    }
                    Repeater {
                        model: review.options
                        delegate: Rectangle {
                            id: option
                            required property string body
                            required property string style
                            required property string mark
                            required property string trailing
                            readonly property zuvoStatusStyle tone: ZuvoTheme.colors.tint(style)
                            readonly property bool plain: style === "neutral"
                            readonly property color ink: plain ? ZuvoTheme.neutral.muted
                                                               : tone.foreground
                            width: reviewColumn.width
                            height: Math.max(40, optionText.implicitHeight + 16)
                            radius: 10
                            color: tone.background

                            ZuvoIcon {
                                id: optionMark
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: option.mark === "tick" ? "check"
                                      : option.mark === "cross" ? "close" : "remove"
                                size: 18
                                color: option.ink
                            }
                            ZuvoLabel {
                                id: optionText
                                anchors.left: optionMark.right
                                anchors.leftMargin: 8
                                anchors.right: trailing.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.WordWrap
                                text: option.body
                                style: ZuvoTheme.text.bodyMedium.withColor(option.ink)
                            }
                            ZuvoLabel {
                                id: trailing
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: option.trailing
                                style: ZuvoTheme.text.labelMedium.withColor(option.ink)
                            }
                        }
                    }
                }
            }
        }
    }

    ZuvoButton {
        objectName: "tryAgain"
        visible: root.verdict.canTryAgain
        width: root.width
        expand: true
        variant: ZuvoButton.Outlined
        label: "تلاش دوباره"
        onClicked: root.again()
    }
    ZuvoButton {
        width: root.width
        expand: true
        variant: ZuvoButton.Text
        size: ZuvoButton.Compact
        label: "بستن"
        onClicked: root.back()
    }
}
