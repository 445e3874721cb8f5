pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One statistic: an icon tile and the value above its label; with an action it lifts on hover.
ZuvoCard {
    id: root

    property string icon
    property string value
    property string label
    property color foreground
    property color tileColor
    property bool hasAction: false

    signal activated()

    tappable: hasAction
    bordered: true
    padding: 16
    semanticLabel: label + " " + value
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * padding
    onTapped: root.activated()

    Item {
        anchors.fill: parent
        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            height: 46
            radius: 13
            color: root.tileColor
            ZuvoIcon {
                anchors.centerIn: parent
                name: root.icon
                size: 24
                color: root.foreground
                Accessible.ignored: true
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
                objectName: "statValue"
                width: parent.width
                text: root.value
                style: ZuvoTheme.text.headlineSmall.withWeight(Font.Bold)
                       .withColor(ZuvoTheme.colors.ink)
                elide: Text.ElideRight
            }
            ZuvoLabel {
                width: parent.width
                text: root.label
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                elide: Text.ElideRight
            }
        }
    }
}
