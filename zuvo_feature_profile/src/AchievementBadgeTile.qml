pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One badge on the achievements page: its icon in a tinted circle, the title and a caption;
// dimmed until earned, and one element for assistive technology.
ZuvoCard {
    id: root

    // {key, title, icon, tint, earned, caption, semantic}
    property var badge: ({})
    readonly property var _style: ZuvoTheme.colors.tint(badge.tint || "")

    objectName: "pageBadge-" + (badge.key || "")
    radius: 13
    padding: 12
    opacity: badge.earned ? 1 : 0.4
    semanticLabel: badge.semantic || ""
    excludeSemantics: true

    Column {
        width: parent.width
        spacing: 8
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 22
            color: root._style.background
            ZuvoIcon {
                anchors.centerIn: parent
                name: root.badge.icon || ""
                size: 20
                color: root._style.foreground
            }
        }
        ZuvoLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.badge.title || ""
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.colors.ink)
        }
        ZuvoLabel {
            objectName: "badgeCaption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.badge.caption || ""
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Normal)
                   .withColor(ZuvoTheme.neutral.muted)
        }
    }
}
