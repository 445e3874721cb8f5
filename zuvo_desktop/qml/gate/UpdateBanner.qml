import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// The bar of a newer build above every page. "بستن" hides it for as long as this item
// lives; without a link it offers no update button.
Item {
    id: root

    signal update()

    property bool available: false
    property bool hasLink: false
    property bool dismissed: false

    readonly property bool shown: available && !dismissed
    readonly property zuvoStatusStyle _tint: ZuvoTheme.colors.tint("warning")

    visible: shown
    implicitHeight: shown ? row.implicitHeight + 12 : 0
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
            onClicked: root.dismissed = true
        }
    }
}
