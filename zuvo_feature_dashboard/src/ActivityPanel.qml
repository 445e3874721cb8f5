pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The recent activity, newest first as given; a compact empty state without entries.
ZuvoCard {
    id: root

    property var entries: []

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
            visible: root.entries.length === 0
            width: parent.width
            compact: true
            icon: "history"
            title: "هنوز فعالیتی ثبت نشده؛ با اولین درس پر می‌شود"
        }
        Repeater {
            model: root.entries
            Item {
                id: entry
                required property var modelData
                required property int index
                objectName: "activity-" + entry.index
                readonly property var _style: ZuvoTheme.colors.tint(entry.modelData.tint || "")
                readonly property bool last: entry.index === root.entries.length - 1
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
                        name: entry.modelData.icon || ""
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
                        text: entry.modelData.title
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        objectName: "activityWhen"
                        width: parent.width
                        text: entry.modelData.when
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
