pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// One badge on the achievements page: its icon in a tinted circle, the title and a caption;
// dimmed until earned, and one element for assistive technology.
ZuvoCard {
    id: root

    required property string key
    required property string title
    required property string icon
    required property string tint
    required property bool earned
    required property string caption
    required property string semantic
    readonly property zuvoStatusStyle _style: ZuvoTheme.colors.tint(tint)
    // A cell of BadgeGrid: equal shares of the row, as tall as the row.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    Layout.preferredHeight: implicitHeight

    objectName: "pageBadge-" + key
    radius: 13
    padding: 12
    opacity: earned ? 1 : 0.4
    semanticLabel: semantic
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
                name: root.icon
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
            text: root.title
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.colors.ink)
        }
        ZuvoLabel {
            objectName: "badgeCaption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.caption
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Normal)
                   .withColor(ZuvoTheme.neutral.muted)
        }
    }
}
