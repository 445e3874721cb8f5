pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One badge: its glyph on the tint of its status word, the title under it; dimmed until earned.
Item {
    id: root

    property var badge: ({})

    readonly property var _style: ZuvoTheme.colors.tint(badge.tint || "")

    objectName: "badge-" + (badge.key || "")
    implicitHeight: tile.height + 6 + title.implicitHeight
    opacity: badge.earned ? 1 : 0.4

    ZuvoShadow {
        anchors.fill: tile
        visible: root.badge.earned === true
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
            name: root.badge.icon || ""
            size: 26
            color: root._style.foreground
            Accessible.ignored: true
        }
    }
    ZuvoLabel {
        id: title
        anchors.top: tile.bottom
        anchors.topMargin: 6
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.badge.title || ""
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
        elide: Text.ElideRight
    }
    HoverHandler {
        id: hover
    }
    ZuvoToolTip {
        objectName: "badgeTooltip"
        text: root.badge.tooltip || ""
        hovered: hover.hovered && text !== ""
    }
}
