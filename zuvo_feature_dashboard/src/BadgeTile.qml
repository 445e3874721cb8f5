pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One badge: its glyph on the tint of its status word, the title under it; dimmed until earned.
Item {
    id: root

    required property string key
    required property string title
    required property string icon
    required property string tint
    required property bool earned
    required property string tooltip

    readonly property zuvoStatusStyle _style: ZuvoTheme.colors.tint(tint)

    objectName: "badge-" + key
    implicitHeight: tile.height + 6 + caption.implicitHeight
    opacity: earned ? 1 : 0.4

    ZuvoShadow {
        anchors.fill: tile
        visible: root.earned
        shadow: ZuvoTheme.shadows.card
        radius: 14
    }
    Rectangle {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        width: 54
        height: 54
        radius: 14
        color: root._style.background
        ZuvoIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 26
            color: root._style.foreground
            Accessible.ignored: true
        }
    }
    ZuvoLabel {
        id: caption
        anchors.top: tile.bottom
        anchors.topMargin: 6
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
        elide: Text.ElideRight
    }
    HoverHandler {
        id: hover
    }
    ZuvoToolTip {
        objectName: "badgeTooltip"
        text: root.tooltip
        hovered: hover.hovered && text !== ""
    }
}
