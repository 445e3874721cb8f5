pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Player
import Zuvo.Ui

// Counts down, then opens the next lesson; "پخش" opens it at once, "لغو" cancels.
Rectangle {
    id: root

    property string nextTitle
    property int countdown: 5
    property int remaining: countdown

    signal play()
    signal cancel()

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 40
    radius: 18
    color: ZuvoTheme.neutral.blackVeil72

    Timer {
        id: ticker
        objectName: "countdownTimer"
        interval: 1000
        repeat: true
        running: root.visible
        onTriggered: {
            if (root.remaining > 1) {
                root.remaining -= 1
            } else {
                stop()
                root.play()
            }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 10

        ZuvoLabel {
            width: parent.width
            text: "درس بعدی"
            style: ZuvoTheme.text.labelSmall
            color: ZuvoTheme.neutral.onVideoSoft
            horizontalAlignment: Text.AlignHCenter
        }
        ZuvoLabel {
            width: parent.width
            text: root.nextTitle
            style: ZuvoTheme.text.titleSmall
            font.pixelSize: 13
            color: ZuvoTheme.neutral.inverseInk
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ZuvoLabel {
            objectName: "countdownLabel"
            width: parent.width
            text: PlayerCopy.autoplayIn(root.remaining)
            style: ZuvoTheme.text.bodySmall
            color: ZuvoTheme.neutral.onVideoSoft
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Pressable {
                objectName: "playNow"
                width: 88
                height: 36
                radius: 10
                semanticLabel: "پخش"
                onActivated: root.play()
                ZuvoFill {
                    anchors.fill: parent
                    radius: 10
                    gradient: ZuvoTheme.gradients.primaryAction
                    ZuvoLabel {
                        anchors.centerIn: parent
                        text: "پخش"
                        style: ZuvoTheme.text.labelLarge
                        color: ZuvoTheme.neutral.inverseInk
                    }
                }
            }
            Pressable {
                objectName: "cancel"
                width: 64
                height: 44
                minSize: 44
                semanticLabel: "لغو"
                onActivated: root.cancel()
                Item {
                    anchors.fill: parent
                    ZuvoLabel {
                        anchors.centerIn: parent
                        text: "لغو"
                        style: ZuvoTheme.text.labelLarge
                        color: ZuvoTheme.neutral.onVideoSoft
                    }
                }
            }
        }
    }
}
