pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The next live workshop: opens its page, and a button that turns its reminder on or off.
ZuvoCard {
    id: root

    property workshopTeaser workshop
    // False while the card is scrolled out of view: its live dot rests.
    property bool inView: true

    signal opened(int workshopId)
    signal reminderToggled()

    padding: 14
    implicitHeight: body.implicitHeight + 2 * padding

    Column {
        id: body
        width: parent.width
        spacing: 12
        ShellTappable {
            id: open
            objectName: "workshopOpen"
            width: parent.width
            height: implicitHeight
            radius: 10
            semanticLabel: root.workshop.title
            onTapped: root.opened(root.workshop.id)
            content: [
                Rectangle {
                    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 8
                    anchors.fill: parent
                    radius: 10
                    color: open.hovered ? ZuvoTheme.neutral.blackVeil2 : "transparent"
                    Behavior on color {
                        ColorAnimation {
                            duration: ZuvoMotion.respecting(150)
                        }
                    }
                    Rectangle {
                        id: tile
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 12
                        color: ZuvoTheme.neutral.dangerBg
                        PulseDot {
                            objectName: "workshopPulse"
                            anchors.centerIn: parent
                            inView: root.inView
                        }
                    }
                    Column {
                        id: texts
                        anchors.left: tile.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZuvoLabel {
                            width: parent.width
                            text: "کارگاه زندهٔ بعدی"
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.danger)
                        }
                        ZuvoLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: root.workshop.title
                            style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                        }
                        ZuvoLabel {
                            objectName: "workshopWhen"
                            width: parent.width
                            text: root.workshop.when
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                }
            ]
        }
        ZuvoButton {
            objectName: "workshopReminder"
            width: parent.width
            expand: true
            variant: ZuvoButton.Filled
            label: root.workshop.hasReminder ? "یادآوری فعال" : "یادآوری"
            onClicked: root.reminderToggled()
        }
    }
}
