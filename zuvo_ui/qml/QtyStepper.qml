pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Quantity from 1 to 99: minus, the value in Persian digits, plus. The caller owns `value`
// and takes stepped(next).
Item {
    id: root

    signal stepped(int value)

    property int value: 1

    implicitWidth: row.implicitWidth + 2
    implicitHeight: Math.max(44, 32)

    Accessible.role: Accessible.Grouping
    Accessible.name: "تعداد " + Fa.number(value)

    component Cell: Item {
        id: cell
        property string icon
        property string tip
        property int next
        property bool active
        implicitWidth: 28
        implicitHeight: 30
        HoverHandler {
            id: hover
        }
        Pressable {
            objectName: cell.objectName + "Pressable"
            anchors.centerIn: parent
            width: 44
            height: 44
            enforceMinSize: true
            enabled: cell.active
            radius: 6
            semanticLabel: cell.tip
            excludeSemantics: true
            hoverEffect: true
            onActivated: root.stepped(cell.next)
            Item {
                implicitWidth: 28
                implicitHeight: 30
                ZuvoIcon {
                    objectName: cell.objectName + "Icon"
                    anchors.centerIn: parent
                    name: cell.icon
                    size: 15
                    color: ZuvoTheme.colors.primaryDeep
                    opacity: cell.active ? 1 : 0.35
                }
            }
        }
        ZuvoToolTip {
            text: cell.tip
            hovered: hover.hovered
        }
    }

    ZuvoFill {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 32
        radius: 8
        borderColor: ZuvoTheme.neutral.hairline
        borderWidth: 1
    }
    Row {
        id: row
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        Cell {
            objectName: "minus"
            icon: "remove"
            tip: "کاهش"
            next: root.value - 1
            active: root.enabled && root.value > 1
        }
        ZuvoLabel {
            objectName: "value"
            width: 28
            height: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Fa.number(root.value)
            style: ZuvoTheme.text.labelLarge
            Accessible.ignored: true
        }
        Cell {
            objectName: "plus"
            icon: "add"
            tip: "افزایش"
            next: root.value + 1
            active: root.enabled && root.value < 99
        }
    }
}
