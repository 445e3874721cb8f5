pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A social link: its glyph on a badge of the network's colour (navy when the colour is no
// colour), then its label.
ZuvoCard {
    id: root

    // {key, label, url, color, glyph}
    property var link: ({})
    readonly property var _brand: ZuvoTheme.brandColor(link.color || "")
    readonly property color badgeColor: _brand !== undefined ? _brand : ZuvoTheme.colors.navy

    objectName: "social-" + (link.key || "")
    tappable: true
    bordered: true
    padding: 10
    radius: 12
    semanticLabel: link.label || ""

    Item {
        width: parent.width
        implicitHeight: 26
        Rectangle {
            id: badge
            objectName: "badge"
            anchors.left: parent.left
            width: 26
            height: 26
            radius: 8
            color: root.badgeColor
            ZuvoLabel {
                anchors.centerIn: parent
                text: root.link.glyph || ""
                maximumLineCount: 1
                style: ZuvoTheme.text.labelSmall.latin().withWeight(Font.Bold)
                       .withColor(ZuvoTheme.onBrand(root.badgeColor))
            }
        }
        ZuvoLabel {
            anchors.left: badge.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: badge.verticalCenter
            text: root.link.label || ""
            maximumLineCount: 1
            elide: Text.ElideRight
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
        }
    }
}
