pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The snack message on screen, as a full-width bar at the bottom of its parent (the root
// window), above every page. A message that stays until dismissed has a close button, and
// its action (if any) at the end.
Rectangle {
    id: host
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    z: 1000
    visible: ZuvoSnack.showing
    height: Math.max(message.implicitHeight + 28, ZuvoSnack.sticky ? 52 : 0)
    color: ZuvoTheme.colors.ink
    Accessible.role: Accessible.AlertMessage
    Accessible.name: ZuvoSnack.text

    ZuvoLabel {
        id: message
        objectName: "snackText"
        anchors.left: parent.left
        anchors.right: trailing.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 14
        text: ZuvoSnack.text
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.inverseInk)
        wrapMode: Text.Wrap
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        visible: ZuvoSnack.sticky
        width: visible ? implicitWidth : 0

        Pressable {
            objectName: "snackAction"
            anchors.verticalCenter: parent.verticalCenter
            visible: ZuvoSnack.actionLabel !== ""
            enforceMinSize: true
            radius: 8
            hoverEffect: true
            semanticLabel: ZuvoSnack.actionLabel
            onActivated: ZuvoSnack.act()

            Item {
                implicitWidth: actionText.implicitWidth + 24
                implicitHeight: 44

                ZuvoLabel {
                    id: actionText
                    anchors.centerIn: parent
                    text: ZuvoSnack.actionLabel
                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.primaryLight)
                }
            }
        }
        ZuvoIconButton {
            objectName: "snackDismiss"
            anchors.verticalCenter: parent.verticalCenter
            icon: "close"
            tooltip: "بستن"
            color: ZuvoTheme.neutral.inverseInk
            tinted: false
            onClicked: ZuvoSnack.dismiss()
        }
    }
}
