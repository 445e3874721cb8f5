pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The dialog's buttons at the end side: the secondary as text, then the primary.
Item {
    id: root

    signal primary()
    signal secondary()

    property string primaryLabel
    property string secondaryLabel
    property bool busy: false
    property bool primaryEnabled: true

    implicitHeight: buttons.height

    Row {
        id: buttons
        anchors.right: parent.right
        spacing: 10
        ZuvoButton {
            objectName: "dialogSecondary"
            anchors.verticalCenter: parent.verticalCenter
            label: root.secondaryLabel
            variant: ZuvoButton.Text
            size: ZuvoButton.Compact
            onClicked: root.secondary()
        }
        ZuvoButton {
            objectName: "dialogPrimary"
            label: root.primaryLabel
            busy: root.busy
            enabled: root.primaryEnabled
            onClicked: if (!busy) root.primary()
        }
    }
}
