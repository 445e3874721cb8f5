pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The band across the top when the service cannot be reached, with an optional
// "تلاش مجدد" at the end. Announced as an alert.
Rectangle {
    id: root
    signal retried()

    property string message: "اتصال اینترنت برقرار نیست"
    property bool retry: false

    color: ZuvoTheme.colors.primarySoft
    implicitWidth: row.implicitWidth + 22
    implicitHeight: Math.max(icon.implicitHeight, text.implicitHeight,
                             button.visible ? button.implicitHeight : 0) + 20

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    ZuvoLiveRegion.message: message

    Item {
        id: row
        implicitWidth: icon.implicitWidth + 8 + text.implicitWidth
                       + (button.visible ? 8 + button.implicitWidth : 0)
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        anchors.topMargin: 10
        anchors.bottomMargin: 10

        ZuvoIcon {
            id: icon
            objectName: "bannerIcon"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: "wifi_off"
            size: 17
            color: ZuvoTheme.colors.primaryDeep
        }
        ZuvoLabel {
            id: text
            objectName: "bannerMessage"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: button.visible ? button.left : parent.right
            anchors.rightMargin: button.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.message
            elide: Text.ElideRight
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.primaryDeep)
            Accessible.ignored: true
        }
        ZuvoButton {
            id: button
            objectName: "retryButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.retry
            label: "تلاش مجدد"
            variant: ZuvoButton.Text
            size: ZuvoButton.Compact
            onClicked: root.retried()
        }
    }
}
