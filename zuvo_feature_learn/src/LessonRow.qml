pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One lesson of the course content list: its state dot, title, trailing mark and duration.
// The playing row is selected and inert; a locked row's click asks for access.
Item {
    id: root

    signal open(real lessonId)
    signal locked(real lessonId)

    property real lessonId: 0
    property string title
    property string duration
    // "done", "playing", "available" or "locked".
    property string rowState: "available"
    // Done on the service or in this viewing.
    property bool completed: false
    // What a screen reader says.
    property string label
    readonly property bool isPlaying: rowState === "playing"
    readonly property bool isLocked: rowState === "locked"
    readonly property color green: ZuvoTheme.neutral.success

    implicitWidth: 320
    implicitHeight: 48

    Pressable {
        id: pressable
        objectName: "lessonPressable"
        anchors.fill: parent
        enabled: !root.isPlaying
        radius: 10
        semanticLabel: root.label
        excludeSemantics: true
        Accessible.selectable: true
        Accessible.selected: root.isPlaying
        onActivated: root.isLocked ? root.locked(root.lessonId) : root.open(root.lessonId)

        ZuvoFill {
            objectName: "lessonBox"
            color: root.isPlaying ? ZuvoTheme.colors.primarySoft : "transparent"
            borderColor: root.isPlaying ? ZuvoTheme.colors.primaryTint : "transparent"
            borderWidth: root.isPlaying ? 1 : 0
            radius: 10
            width: parent.width
            height: parent.height

            Rectangle {
                id: dot
                objectName: "lessonDot"
                width: 10
                height: 10
                radius: 5
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                color: root.rowState === "done" ? root.green
                     : root.isPlaying ? ZuvoTheme.colors.primary
                     : root.isLocked ? ZuvoTheme.neutral.starEmpty
                     : "transparent"
                border.width: root.rowState === "available" ? 2 : 0
                border.color: ZuvoTheme.colors.primary
            }
            ZuvoLabel {
                objectName: "lessonTitle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: dot.right
                anchors.leftMargin: 10
                anchors.right: trailing.left
                anchors.rightMargin: 10
                text: root.title
                style: ZuvoTheme.text.bodyMedium
                       .withWeight(root.isPlaying ? 700 : 400)
                       .withColor(root.isLocked ? ZuvoTheme.neutral.lockedText : ZuvoTheme.colors.ink)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                ZuvoIcon {
                    objectName: "lessonMark"
                    anchors.verticalCenter: parent.verticalCenter
                    readonly property bool checked: root.rowState === "done"
                                                    || (root.isPlaying && root.completed)
                    visible: checked || root.isLocked
                    name: checked ? "check" : "lock"
                    size: 16
                    color: root.rowState === "done" || root.completed ? root.green : ZuvoTheme.neutral.starEmpty
                }
                PersianLtrText {
                    objectName: "lessonDuration"
                    anchors.verticalCenter: parent.verticalCenter
                    text: PersianDigits.fa(root.duration)
                    style: ZuvoTheme.text.labelLarge
                    color: root.isLocked ? ZuvoTheme.neutral.faint : ZuvoTheme.neutral.muted
                }
            }
        }
    }
}
