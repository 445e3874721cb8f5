pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// Under the app bar, the study streak with the days of the week, the daily goal and every
// badge, three a row.
Item {
    id: root

    signal retried()
    signal goalChosen(int minutes)

    property achievementsHeader header
    // StreakDayCard and AchievementBadgeCard rows.
    required property RowList dayRows
    required property RowList badgeRows
    property zuvoFailure failure

    readonly property bool hasStreak: header.hasStreak
    readonly property streakCard streak: header.streak
    readonly property goalCard goal: header.goal

    function openGoalSheet() {
        goalSheet.open();
    }

    ZuvoAppBar {
        id: appBar
        width: parent.width
        title: "دستاوردها"
    }

    // Below the bar: the skeleton, the failure or the page's list.
    Item {
        id: body
        anchors.top: appBar.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            objectName: "achievementsSkeleton"
            visible: !root.hasStreak && root.header.loading
            width: parent.width
            spacing: 12
            Shimmer {
                width: parent.width
                height: 178
            }
            Shimmer {
                width: parent.width
                height: 56
            }
        }

        FailureView {
            objectName: "achievementsFailure"
            visible: !root.hasStreak && !root.header.loading
            anchors.centerIn: parent
            width: Math.min(parent.width, 520)
            failure: root.failure
            retry: true
            onRetried: root.retried()
        }

        Flickable {
            id: scroller
            visible: root.hasStreak
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ShellScrollBar {}

            ColumnLayout {
                id: column
                // The scroll bar runs along the end edge (the left).
                x: 14
                width: scroller.width - 14
                spacing: 0

                ZuvoCard {
                    objectName: "streakCard"
                    Layout.fillWidth: true
                    padding: 18

                    Column {
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            width: parent.width
                            Column {
                                Layout.fillWidth: true
                                spacing: 2
                                ZuvoLabel {
                                    width: parent.width
                                    text: "زنجیرهٔ مطالعه"
                                    style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                                }
                                Row {
                                    anchors.left: parent.left
                                    spacing: 6
                                    ZuvoLabel {
                                        id: current
                                        objectName: "streakDays"
                                        text: root.streak.current
                                        style: ZuvoTheme.text.titleLarge.withSize(30).withWeight(Font.Bold)
                                               .withColor(root.streak.alive ? ZuvoTheme.colors.primaryDeep
                                                                            : ZuvoTheme.neutral.muted)
                                    }
                                    ZuvoLabel {
                                        anchors.baseline: current.baseline
                                        text: "روز پیاپی"
                                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                                    }
                                }
                            }
                            ZuvoLabel {
                                objectName: "streakLongest"
                                Layout.alignment: Qt.AlignTop
                                text: root.streak.longest
                                style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                        ZuvoLabel {
                            objectName: "streakBroken"
                            visible: root.hasStreak && !root.streak.alive
                            width: parent.width
                            text: "زنجیره قطع شده است"
                            style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.neutral.faint)
                        }
                        Item {
                            width: 1
                            height: 16
                        }
                        Row {
                            id: week
                            width: parent.width
                            spacing: 8
                            Repeater {
                                id: days
                                model: root.dayRows
                                StreakDayBox {
                                    width: (week.width - (days.count - 1) * week.spacing) / days.count
                                }
                            }
                        }
                    }
                }

                Item {
                    Layout.preferredHeight: 12
                }

                ZuvoCard {
                    objectName: "goalRow"
                    Layout.fillWidth: true
                    radius: 13
                    padding: 16
                    tappable: !root.header.savingGoal
                    semanticLabel: "هدف روزانه، " + root.goal.value
                    onTapped: root.openGoalSheet()

                    Column {
                        width: parent.width
                        spacing: 6
                        RowLayout {
                            width: parent.width
                            spacing: 10
                            ZuvoIcon {
                                name: "flag"
                                size: 18
                                color: ZuvoTheme.colors.info
                            }
                            ZuvoLabel {
                                Layout.fillWidth: true
                                text: "هدف روزانه"
                                style: ZuvoTheme.text.bodyMedium.withSize(13.5).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.colors.ink)
                            }
                            ZuvoLabel {
                                objectName: "goalValue"
                                text: root.goal.value
                                style: ZuvoTheme.text.labelMedium.withSize(11.5)
                                       .withColor(ZuvoTheme.colors.primaryDeep)
                            }
                            ZuvoIcon {
                                name: "chevron_left"
                                size: 18
                                color: ZuvoTheme.neutral.muted
                            }
                        }
                        ZuvoLabel {
                            objectName: "goalFailed"
                            visible: root.header.goalFailed
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: "هدف ذخیره نشد. اتصال را بررسی کنید و دوباره بزنید."
                            style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.neutral.danger)
                        }
                    }
                }

                Item {
                    visible: root.header.hasBoard
                    Layout.preferredHeight: 20
                }

                RowLayout {
                    visible: root.header.hasBoard
                    Layout.fillWidth: true
                    SectionHeader {
                        Layout.fillWidth: true
                        title: "نشان‌ها"
                    }
                    ZuvoLabel {
                        objectName: "badgesEarned"
                        text: root.header.earned
                        style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                    }
                }

                BadgeSlots {
                    objectName: "pageBadges"
                    visible: root.header.hasBoard && count > 0
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    slots: 3
                    spacing: 10
                    model: root.badgeRows
                    tile: AchievementBadgeTile {}
                }
            }
        }
    }

    GoalSheet {
        id: goalSheet
        goal: root.goal.minutes
        selectedIndex: root.goal.selected
        labels: root.header.goalLabels
        choices: root.header.goalChoices
        onChosen: (minutes) => root.goalChosen(minutes)
    }
}
