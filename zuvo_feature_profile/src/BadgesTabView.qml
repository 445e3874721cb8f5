pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// The profile's badges tab: the earned count over the badges, four a row.
Item {
    id: root

    signal retried()
    signal achievementsRequested()

    property achievementsHeader header
    // AchievementBadgeCard rows.
    required property RowList badgeRows
    property zuvoFailure failure

    readonly property bool hasBoard: header.hasBoard

    objectName: "badgesTab"
    implicitHeight: hasBoard ? (badges.count > 0 ? board.implicitHeight : empty.implicitHeight)
                             : (failure.isNone ? skeleton.implicitHeight : failed.implicitHeight)

    Column {
        id: skeleton
        objectName: "badgesSkeleton"
        visible: !root.hasBoard && root.failure.isNone
        width: parent.width
        spacing: 14
        Shimmer {
            anchors.right: parent.right
            width: 64
            height: 10
        }
        Repeater {
            model: 2
            Row {
                id: placeholders
                width: skeleton.width
                spacing: 14
                Repeater {
                    model: 4
                    Shimmer {
                        width: (placeholders.width - 3 * placeholders.spacing) / 4
                        height: 132
                        radius: 15
                    }
                }
            }
        }
    }

    FailureView {
        id: failed
        objectName: "badgesFailure"
        visible: !root.hasBoard && !root.failure.isNone
        width: parent.width
        failure: root.failure
        retry: true
        onRetried: root.retried()
    }

    EmptyState {
        id: empty
        objectName: "badgesEmpty"
        visible: root.hasBoard && badges.count === 0
        width: parent.width
        title: "هنوز نشانی تعریف نشده است"
    }

    ColumnLayout {
        id: board
        visible: root.hasBoard && badges.count > 0
        width: parent.width
        spacing: 14
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ZuvoLabel {
                objectName: "badgesEarned"
                Layout.fillWidth: true
                text: root.header.earned
                style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
            }
            // The whole page: the streak and the daily goal beside every badge, a bordered
            // button so it reads as the way there.
            ZuvoButton {
                objectName: "openAchievements"
                label: "دستاوردها"
                icon: "emoji_events"
                variant: ZuvoButton.Outlined
                size: ZuvoButton.Compact
                onClicked: root.achievementsRequested()
            }
        }
        BadgeSlots {
            id: badges
            objectName: "tabBadges"
            Layout.fillWidth: true
            slots: 4
            spacing: 14
            model: root.badgeRows
            tile: ProfileBadgeTile {}
        }
    }
}
