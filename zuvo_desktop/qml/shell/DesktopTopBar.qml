pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The page's name, its status chips and the bell, at the top of the page area.
Item {
    id: root
    signal notifications(rect bell)

    property string title
    property string subtitleLine
    property int streakDays: 0 // 0 for none
    property bool hasUnread: false
    property bool offline: false
    property bool notifiable: false
    readonly property bool showsStreak: streakDays > 0

    objectName: "desktopTopBar"
    clip: true
    implicitHeight: Math.max(64, Math.max(lines.implicitHeight, bell.implicitHeight) + 16)

    Rectangle {
        anchors.fill: parent
        color: ShellColors.topBarBackground
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ZuvoTheme.neutral.rule
    }

    Column {
        id: lines
        anchors.left: parent.left
        anchors.leftMargin: 26
        anchors.right: chips.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        ZuvoLabel {
            objectName: "topBarTitle"
            width: parent.width
            text: root.title
            style: ZuvoTheme.text.headlineSmall.withSize(17).withWeight(700)
            elide: Text.ElideRight
        }
        ZuvoLabel {
            objectName: "topBarSubtitle"
            width: parent.width
            text: root.subtitleLine
            style: ZuvoTheme.text.labelMedium.withSize(12).withWeight(400)
            color: ZuvoTheme.neutral.muted
            elide: Text.ElideRight
        }
    }

    Row {
        id: chips
        objectName: "topBarChips"
        anchors.right: parent.right
        anchors.rightMargin: 26
        anchors.verticalCenter: parent.verticalCenter

        // Made only while offline.
        BoundLoader {
            active: root.offline
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                id: offlineChip
                objectName: "offlineChip"
                width: offlineRow.implicitWidth + 26
                height: offlineRow.implicitHeight + 16
                radius: 11
                color: ZuvoTheme.colors.primarySoft
                border.color: ZuvoTheme.colors.primarySoft
                Accessible.role: Accessible.AlertMessage
                Accessible.name: tooltip
                readonly property string tooltip: "اتصال اینترنت برقرار نیست"
                readonly property bool hovered: offlineHover.hovered
                HoverHandler { id: offlineHover }
                HoverToolTip {
                    host: offlineChip
                    text: offlineChip.tooltip
                    hovered: offlineChip.hovered
                    delay: 0
                }
                Row {
                    id: offlineRow
                    anchors.centerIn: parent
                    spacing: 9
                    ZuvoIcon {
                        name: "wifi_off"
                        size: 16
                        color: ZuvoTheme.colors.primaryDeep
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZuvoLabel {
                        text: "آفلاین"
                        style: ZuvoTheme.text.labelMedium.withSize(12.5).withWeight(700)
                        color: ZuvoTheme.colors.primaryDeep
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
        Item {
            visible: root.offline && root.showsStreak
            width: 16
            height: 1
        }
        Rectangle {
            id: streakChip
            objectName: "streakChip"
            visible: root.showsStreak
            anchors.verticalCenter: parent.verticalCenter
            width: streakRow.implicitWidth + 26
            height: streakRow.implicitHeight + 16
            radius: 11
            color: ZuvoTheme.neutral.surface
            border.color: ZuvoTheme.neutral.hairline
            Row {
                id: streakRow
                anchors.centerIn: parent
                spacing: 9
                ZuvoIcon {
                    name: "local_fire_department"
                    size: 16
                    color: ZuvoTheme.colors.primary
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZuvoLabel {
                    objectName: "streakText"
                    text: root.showsStreak ? ShellTable.streakText(root.streakDays) : ""
                    style: ZuvoTheme.text.labelMedium.withSize(12.5).withWeight(700)
                    color: ZuvoTheme.colors.primaryDeep
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Item {
            width: root.offline || root.showsStreak ? 9 : 0
            height: 1
        }
        ShellTappable {
            id: bell
            objectName: "bell"
            anchors.verticalCenter: parent.verticalCenter
            tappable: root.notifiable
            radius: 11
            semanticLabel: root.hasUnread ? "اعلان‌ها، خوانده‌نشده" : "اعلان‌ها"
            tooltip: "اعلان‌ها"
            onTapped: {
                const p = bell.mapToItem(null, 0, 0);
                root.notifications(Qt.rect(p.x, p.y, bell.width, bell.height));
            }

            Rectangle {
                anchors.fill: parent
                implicitWidth: 40
                implicitHeight: 40
                radius: 11
                color: bell.hovered ? ZuvoTheme.neutral.disabledBorder : ZuvoTheme.neutral.surface
                border.color: ZuvoTheme.neutral.hairline
                ZuvoIcon {
                    anchors.centerIn: parent
                    name: "notifications_none"
                    size: 19
                    color: ZuvoTheme.neutral.secondaryText
                }
                // Painted from the start edge: 9 in, 8 down.
                Rectangle {
                    objectName: "bellDot"
                    visible: root.hasUnread
                    width: 8
                    height: 8
                    radius: 4
                    y: 8
                    x: LayoutMirroring.enabled ? parent.width - 9 - width : 9
                    color: ZuvoTheme.colors.primary
                    border.color: ZuvoTheme.neutral.surface
                    border.width: 2
                }
            }
        }
    }
}
