pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One contact detail: its icon tile, the label over the value and, when it opens something,
// a chevron. Every row but the working hours has a divider under it.
ShellTappable {
    id: root

    signal openLink(string link)
    signal launch(string uri)

    required property string key
    required property string label
    required property string value
    required property bool latin
    required property string icon
    // A web link (the map) or a mail or phone link when the row opens something.
    required property string webLink
    required property string appLink

    objectName: "infoRow-" + root.key
    tappable: root.webLink !== "" || root.appLink !== ""
    radius: 10
    semanticLabel: root.label
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 24
    onTapped: {
        if (root.webLink !== "")
            root.openLink(root.webLink);
        else if (root.appLink !== "")
            root.launch(root.appLink);
    }

    Item {
        anchors.fill: parent

        HoverTint {
            anchors.fill: parent
            radius: 10
            visible: root.tappable
        }
        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 10
            color: ZuvoTheme.colors.infoBg
            ZuvoIcon {
                anchors.centerIn: parent
                name: root.icon
                size: 20
                color: ZuvoTheme.colors.info
            }
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            ZuvoLabel {
                width: parent.width
                text: root.label
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
            Item {
                visible: root.latin
                width: parent.width
                height: latinValue.implicitHeight
                // Aligned left across the row, as left-to-right values are.
                PersianLtrText {
                    id: latinValue
                    objectName: "value"
                    width: parent.width
                    text: root.value
                    style: ZuvoTheme.text.bodyMedium.withWeight(Font.DemiBold)
                }
            }
            ZuvoLabel {
                visible: !root.latin
                width: parent.width
                text: root.value
                style: ZuvoTheme.text.bodyMedium.withWeight(Font.DemiBold)
                wrapMode: Text.Wrap
            }
        }
        ZuvoIcon {
            id: chevron
            objectName: "chevron"
            visible: root.tappable
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_left"
            size: 20
            color: ZuvoTheme.neutral.faint
        }
        Rectangle {
            visible: root.key !== "hours"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            height: 1
            color: ZuvoTheme.neutral.hairline
        }
    }
}
