import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// A category or sub-category row: dot, title, count and, for a group with children, a
// chevron that turns when open.
ShellTappable {
    id: root
    property string title
    property int count: 0
    property bool selected: false
    property bool sub: false
    // -1: no chevron; 0 closed; 1 open
    property int expanded: -1

    radius: sub ? 9 : 10
    implicitHeight: face.implicitHeight + (sub ? 0 : 3)

    Rectangle {
        id: face
        width: root.width
        implicitHeight: Math.max(titleLabel.implicitHeight, 16) + (root.sub ? 14 : 18)
        radius: root.radius
        color: root.selected ? (root.sub ? ZuvoTheme.colors.primarySoft : ZuvoTheme.colors.infoBg)
                             : root.hovered ? "#FAF6EE" : "transparent"
        Behavior on color {
            ColorAnimation {
                duration: ZuvoMotion.respecting(150)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZuvoMotion.standard
            }
        }

        Row {
            id: line
            x: 11
            width: parent.width - 22
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            Rectangle {
                visible: !root.sub
                width: 8
                height: 8
                radius: 3
                anchors.verticalCenter: parent.verticalCenter
                color: root.selected ? ZuvoTheme.colors.primary : "#C9CDD3"
            }
            Item { visible: !root.sub; width: 10; height: 1 }
            ZuvoLabel {
                id: titleLabel
                width: line.width - (root.sub ? 0 : 18) - countLabel.width - 8
                       - (root.expanded >= 0 ? 22 : 0)
                text: root.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                style: ZuvoTheme.text.bodyMedium.withSize(root.sub ? 12 : 13)
                       .withWeight(root.selected ? Font.Bold : Font.Normal)
                       .withColor(root.selected ? (root.sub ? ZuvoTheme.colors.primaryDeep
                                                           : ZuvoTheme.colors.info)
                                                : ZuvoTheme.colors.ink)
            }
            Item { width: 8; height: 1 }
            ZuvoLabel {
                id: countLabel
                text: Fa.number(root.count)
                anchors.verticalCenter: parent.verticalCenter
                style: ZuvoTheme.text.labelMedium.withSize(root.sub ? 10.5 : 11)
                       .withWeight(Font.Bold).withColor("#B0B6BF")
            }
            Item { visible: root.expanded >= 0; width: 6; height: 1 }
            ZuvoIcon {
                visible: root.expanded >= 0
                name: "chevron_left"
                size: 16
                color: "#918C80"
                anchors.verticalCenter: parent.verticalCenter
                rotation: root.expanded === 1 ? -90 : 0
                Behavior on rotation {
                    NumberAnimation { duration: ZuvoMotion.respecting(150) }
                }
            }
        }
    }
}
