pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Progress bars and rings.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 22

        Heading { text: "نوار پیشرفت" }
        Repeater {
            model: [0, 0.426, 1]
            delegate: Row {
                id: barRow
                required property real modelData
                anchors.left: parent.left
                spacing: 16
                ZuvoProgressBar {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 420
                    height: 8
                    value: barRow.modelData
                    semanticLabel: "پیشرفت دوره"
                }
                ZuvoLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Fa.percent(Math.round(barRow.modelData * 100))
                    style: ZuvoTheme.text.labelLarge
                }
            }
        }

        Heading { text: "حلقهٔ پیشرفت" }
        Row {
            anchors.left: parent.left
            spacing: 32
            Repeater {
                model: [0, 0.25, 0.7]
                delegate: ZuvoProgressRing {
                    id: ring
                    required property real modelData
                    size: 96
                    stroke: 8
                    value: modelData
                    semanticLabel: "درس‌های دیده‌شده"
                    ZuvoLabel {
                        text: Fa.percent(Math.round(ring.modelData * 100))
                        style: ZuvoTheme.text.titleSmall
                    }
                }
            }
            ZuvoProgressRing {
                width: 140
                height: 84
                size: 84
                stroke: 6
                value: 0.5
            }
        }
    }
}
