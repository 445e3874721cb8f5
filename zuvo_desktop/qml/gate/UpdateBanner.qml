pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// The bar of a newer build above every page; its holder makes it while it shows and drops it
// on `dismissed` ("بستن"). Without a link it offers no update button.
Item {
    id: root

    signal update()
    signal dismissed()

    property bool hasLink: false
    readonly property zuvoStatusStyle _tint: ZuvoTheme.colors.tint("warning")

    implicitHeight: row.implicitHeight + 12
    height: implicitHeight

    Accessible.role: Accessible.AlertMessage
    Accessible.name: ZuvoStrings.updateAvailable

    Rectangle {
        objectName: "bar"
        anchors.fill: parent
        color: root._tint.background
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 10

        ZuvoIcon {
            name: "system_update"
            size: 18
            color: root._tint.foreground
        }
        ZuvoLabel {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: ZuvoStrings.updateAvailable
            style: ZuvoTheme.text.labelLarge.withColor(root._tint.foreground)
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        ZuvoButton {
            objectName: "updateButton"
            visible: root.hasLink
            label: ZuvoStrings.updateAction
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            onClicked: root.update()
        }
        ZuvoButton {
            objectName: "dismissButton"
            label: ZuvoStrings.dismiss
            variant: ZuvoButton.Text
            size: ZuvoButton.Compact
            onClicked: root.dismissed()
        }
    }
}
