import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The snack message on screen, as a full-width bar at the bottom of its parent (the root
// window), above every page.
Rectangle {
    id: host
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    z: 1000
    visible: ZuvoSnack.showing
    height: message.implicitHeight + 28
    color: ZuvoTheme.colors.ink
    Accessible.role: Accessible.AlertMessage
    Accessible.name: ZuvoSnack.text

    ZuvoLabel {
        id: message
        objectName: "snackText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 14
        text: ZuvoSnack.text
        style: ZuvoTheme.text.bodyMedium.withColor("white")
        wrapMode: Text.Wrap
    }
}
