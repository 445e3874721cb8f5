pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Today's goal: minutes against the goal, the service's percent as a bar, and the streak strip.
ZuvoCard {
    id: root

    property string minutesText
    property real progress: 0
    property list<string> segments

    padding: 18
    implicitHeight: body.implicitHeight + 2 * padding

    Column {
        id: body
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, figures.implicitHeight)
            ZuvoLabel {
                id: title
                anchors.left: parent.left
                anchors.right: figures.left
                text: "هدف امروز"
                style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                       .withColor(ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                id: figures
                objectName: "goalMinutes"
                anchors.right: parent.right
                anchors.verticalCenter: title.verticalCenter
                text: root.minutesText
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
        }
        ZuvoProgressBar {
            width: parent.width
            height: 9
            value: root.progress
            semanticLabel: "هدف امروز"
        }
        StreakWeekStrip {
            width: parent.width
            segments: root.segments
        }
    }
}
