pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A social link: its glyph on a badge of the network's colour (navy when the colour is no
// colour), then its label.
ZuvoCard {
    id: root

    required property string key
    required property string label
    required property string url
    required property color brand
    // Whether `brand` is the network's colour.
    required property bool branded
    required property string glyph
    readonly property color badgeColor: root.branded ? root.brand : ZuvoTheme.colors.navy

    objectName: "social-" + root.key
    tappable: true
    bordered: true
    padding: 10
    radius: 12
    semanticLabel: root.label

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
                text: root.glyph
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
            text: root.label
            maximumLineCount: 1
            elide: Text.ElideRight
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
        }
    }
}
