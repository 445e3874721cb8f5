pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One gateway: its logo, title and subtitle, and a radio dot.
ShellTappable {
    id: root

    signal select(string id)

    // {id, title, subtitle, logo, selected}
    property var gateway

    objectName: "gateway-" + gateway.id
    height: 64
    radius: 12
    semanticLabel: gateway.title
    onTapped: root.select(gateway.id)

    Rectangle {
        width: root.width
        height: root.height
        radius: 12
        color: root.gateway.selected ? ZuvoTheme.colors.primaryTint : "white"
        border.width: root.gateway.selected ? 1.5 : 1
        border.color: root.gateway.selected ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.hairline

        ZuvoImage {
            id: logo
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 11
            url: root.gateway.logo
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: 10
            anchors.right: dot.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            ZuvoLabel {
                width: parent.width
                elide: Text.ElideRight
                text: root.gateway.title
                style: ZuvoTheme.text.titleSmall.withColor(
                           root.gateway.selected ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                width: parent.width
                visible: root.gateway.subtitle !== ""
                elide: Text.ElideRight
                text: root.gateway.subtitle
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
        }
        ZuvoRadioDot {
            id: dot
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            selected: root.gateway.selected
        }
    }
}
