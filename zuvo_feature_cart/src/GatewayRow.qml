pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One gateway: its logo, title and subtitle, and a radio dot.
ShellTappable {
    id: root

    signal select(string id)

    // A GatewayRow.
    required property string gatewayId
    required property string title
    required property string subtitle
    required property string logo
    required property bool selected

    objectName: "gateway-" + gatewayId
    height: 64
    radius: 12
    semanticLabel: title
    onTapped: root.select(gatewayId)

    Rectangle {
        width: root.width
        height: root.height
        radius: 12
        color: root.selected ? ZuvoTheme.colors.primaryTint : ZuvoTheme.neutral.surface
        border.width: root.selected ? 1.5 : 1
        border.color: root.selected ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.hairline

        ZuvoImage {
            id: logoImage
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 11
            url: root.logo
        }
        Column {
            anchors.left: logoImage.right
            anchors.leftMargin: 10
            anchors.right: dot.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            ZuvoLabel {
                width: parent.width
                elide: Text.ElideRight
                text: root.title
                style: ZuvoTheme.text.titleSmall.withColor(
                           root.selected ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                width: parent.width
                visible: root.subtitle !== ""
                elide: Text.ElideRight
                text: root.subtitle
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
        }
        ZuvoRadioDot {
            id: dot
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            selected: root.selected
        }
    }
}
