pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One badge on the profile's badges tab: a tinted square (raised once earned), the title and
// a caption when there is one; dimmed until earned.
ZuvoCard {
    id: root

    // {key, title, icon, tint, earned, caption, semantic}
    property var badge: ({})
    readonly property var _style: ZuvoTheme.colors.tint(badge.tint || "")

    objectName: "tabBadge-" + (badge.key || "")
    radius: 15
    padding: 16
    opacity: badge.earned ? 1 : 0.4
    semanticLabel: badge.semantic || ""

    Column {
        width: parent.width
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 54
            height: 54
            ZuvoShadow {
                anchors.fill: parent
                visible: root.badge.earned === true
                shadow: ZuvoTheme.shadows.card
                radius: 18
            }
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: root._style.background
                ZuvoIcon {
                    anchors.centerIn: parent
                    name: root.badge.icon || ""
                    size: 22
                    color: root._style.foreground
                    Accessible.ignored: true
                }
            }
        }
        Item {
            width: 1
            height: 10
        }
        ZuvoLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.badge.title || ""
            style: ZuvoTheme.text.labelLarge.withSize(13.5).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        Item {
            visible: !!root.badge.caption
            width: 1
            height: 6
        }
        ZuvoLabel {
            objectName: "badgeCaption"
            visible: !!root.badge.caption
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.badge.caption || ""
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Normal)
                   .withLineHeight(1.7).withColor(ZuvoTheme.neutral.muted)
        }
    }
}
