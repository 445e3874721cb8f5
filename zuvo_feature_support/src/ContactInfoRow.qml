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

    // {key, label, value, latin, icon, link, launch}
    property var row: ({})

    objectName: "infoRow-" + (row.key || "")
    tappable: (row.link || "") !== "" || (row.launch || "") !== ""
    radius: 10
    semanticLabel: row.label || ""
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 24
    onTapped: {
        if ((row.link || "") !== "")
            root.openLink(row.link);
        else if ((row.launch || "") !== "")
            root.launch(row.launch);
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
                name: root.row.icon || ""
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
                text: root.row.label || ""
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
            Item {
                visible: root.row.latin === true
                width: parent.width
                height: latinValue.implicitHeight
                // Aligned left across the row, as left-to-right values are.
                PersianLtrText {
                    id: latinValue
                    objectName: "value"
                    width: parent.width
                    text: root.row.value || ""
                    style: ZuvoTheme.text.bodyMedium.withWeight(Font.DemiBold)
                }
            }
            ZuvoLabel {
                visible: root.row.latin !== true
                width: parent.width
                text: root.row.value || ""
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
            visible: root.row.key !== "hours"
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
