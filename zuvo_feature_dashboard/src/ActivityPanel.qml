pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The recent activity, newest first as given; a compact empty state without entries.
ZuvoCard {
    id: root

    property alias entries: lines.model

    padding: 18
    implicitHeight: body.implicitHeight + 2 * padding

    Column {
        id: body
        width: parent.width
        spacing: 8
        ZuvoLabel {
            width: parent.width
            text: "فعالیت اخیر"
            style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        EmptyState {
            visible: lines.count === 0
            width: parent.width
            compact: true
            icon: "history"
            title: "هنوز فعالیتی ثبت نشده؛ با اولین درس پر می‌شود"
        }
        Repeater {
            id: lines
            Item {
                id: entry
                required property string icon
                required property string tint
                required property string title
                required property string when
                required property int index
                objectName: "activity-" + entry.index
                readonly property zuvoStatusStyle _style: ZuvoTheme.colors.tint(entry.tint)
                readonly property bool last: entry.index === lines.count - 1
                width: body.width
                height: Math.max(tile.height, texts.implicitHeight) + 16
                Rectangle {
                    id: tile
                    anchors.left: parent.left
                    y: 8
                    width: 36
                    height: 36
                    radius: 10
                    color: entry._style.background
                    ZuvoIcon {
                        anchors.centerIn: parent
                        name: entry.icon
                        size: 20
                        color: entry._style.foreground
                        Accessible.ignored: true
                    }
                }
                Column {
                    id: texts
                    anchors.left: tile.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    y: 8
                    spacing: 2
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: entry.title
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        objectName: "activityWhen"
                        width: parent.width
                        text: entry.when
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
                Rectangle {
                    visible: !entry.last
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: ZuvoTheme.neutral.disabledBorder
                }
            }
        }
    }
}
