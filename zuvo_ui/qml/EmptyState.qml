pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Nothing to show: a dashed panel with an optional icon, the centred title (a line break
// starts a second line) and an optional outlined action.
Item {
    id: root
    signal actionTriggered()

    property string title
    property string icon
    property string actionLabel
    property bool compact: false

    readonly property real _vertical: compact ? 20 : 34

    implicitWidth: column.implicitWidth + 40
    implicitHeight: column.implicitHeight + 2 * _vertical

    Accessible.role: Accessible.Pane
    Accessible.name: title

    ZuvoDashedOutline {
        anchors.fill: parent
    }
    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter

        ZuvoIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 30
            color: ZuvoTheme.neutral.warmMuted
        }
        Item {
            width: 1
            height: 10
            visible: root.icon !== ""
        }
        ZuvoLabel {
            objectName: "emptyTitle"
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.muted)
            Accessible.ignored: true
        }
        Item {
            width: 1
            height: 12
            visible: root.actionLabel !== ""
        }
        ZuvoButton {
            objectName: "emptyAction"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.actionLabel !== ""
            label: root.actionLabel
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            onClicked: root.actionTriggered()
        }
    }
}
