pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The verdict of a submitted attempt and its answer sheet.
Column {
    id: root

    signal again()
    signal back()

    // {passed, percent, points, passMark, canTryAgain, reviews}
    property var marked: ({})
    readonly property var verdict: ZuvoTheme.colors.tint(marked.passed ? "success" : "danger")

    spacing: 14

    Rectangle {
        objectName: "verdict"
        width: root.width
        height: verdictColumn.height + 40
        radius: 16
        color: root.verdict.background

        Column {
            id: verdictColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 6

            ZuvoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.marked.passed ? "check_circle" : "cancel"
                size: 44
                color: root.verdict.foreground
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.marked.passed ? "قبول شدید" : "این بار نشد"
                style: ZuvoTheme.text.headlineSmall.withColor(root.verdict.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.marked.percent || ""
                style: ZuvoTheme.text.headlineSmall.withSize(34).withColor(root.verdict.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.marked.points || ""
                style: ZuvoTheme.text.bodyMedium.withColor(root.verdict.foreground)
            }
            ZuvoLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.marked.passMark || ""
                style: ZuvoTheme.text.labelLarge.withColor(root.verdict.foreground)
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
            model: root.marked.reviews || []
            delegate: ZuvoCard {
                id: review
                required property var modelData
                width: root.width
                radius: 13

                Column {
                    id: reviewColumn
                    width: parent.width
                    spacing: 8

                    Item {
                        width: parent.width
                        height: badge.height
                        ZuvoLabel {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: review.modelData.number
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoBadge {
                            id: badge
                            anchors.right: parent.right
                            label: review.modelData.badge
                            statusStyle: ZuvoTheme.colors.tint(review.modelData.badgeStyle)
                        }
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: review.modelData.body
                        style: ZuvoTheme.text.titleSmall
                    }
                    Repeater {
                        model: review.modelData.options
                        delegate: Rectangle {
                            id: option
                            required property var modelData
                            readonly property var tone: ZuvoTheme.colors.tint(modelData.style)
                            readonly property bool plain: modelData.style === "neutral"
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
                                name: option.modelData.mark === "tick" ? "check"
                                      : option.modelData.mark === "cross" ? "close" : "remove"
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
                                text: option.modelData.body
                                style: ZuvoTheme.text.bodyMedium.withColor(option.ink)
                            }
                            ZuvoLabel {
                                id: trailing
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: option.modelData.trailing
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
        visible: root.marked.canTryAgain === true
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
