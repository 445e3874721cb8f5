pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// One badge on the profile's badges tab: a tinted square (raised once earned), the title and
// a caption when there is one; dimmed until earned.
ZuvoCard {
    id: root

    required property string key
    required property string title
    required property string icon
    required property string tint
    required property bool earned
    required property string tabCaption
    required property string semantic
    readonly property zuvoStatusStyle _style: ZuvoTheme.colors.tint(tint)
    // A cell of BadgeGrid: equal shares of the row, as tall as the row.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    Layout.preferredHeight: implicitHeight

    objectName: "tabBadge-" + key
    radius: 15
    padding: 16
    opacity: earned ? 1 : 0.4
    semanticLabel: semantic

    Column {
        width: parent.width
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 54
            height: 54
            ZuvoShadow {
                anchors.fill: parent
                visible: root.earned
                shadow: ZuvoTheme.shadows.card
                radius: 18
            }
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: root._style.background
                ZuvoIcon {
                    anchors.centerIn: parent
                    name: root.icon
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
            text: root.title
            style: ZuvoTheme.text.labelLarge.withSize(13.5).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        Item {
            visible: root.tabCaption !== ""
            width: 1
            height: 6
        }
        ZuvoLabel {
            objectName: "badgeCaption"
            visible: root.tabCaption !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.tabCaption
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Normal)
                   .withLineHeight(1.7).withColor(ZuvoTheme.neutral.muted)
        }
    }
}
