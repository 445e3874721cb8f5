pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Something failed: an icon, the centred message and, with `retry`, an outlined
// "تلاش مجدد". Announced as an alert when it appears or its message changes.
Item {
    id: root
    signal retried()

    property string message
    property bool retry: false
    property string icon: "error_outline"
    property bool compact: false

    readonly property real _vertical: compact ? 20 : 34

    implicitWidth: column.implicitWidth + 40
    implicitHeight: column.implicitHeight + 2 * _vertical

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    ZuvoLiveRegion.message: message

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter

        ZuvoIcon {
            objectName: "errorIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: 30
            color: ZuvoTheme.neutral.danger
        }
        Item {
            width: 1
            height: 10
        }
        ZuvoLabel {
            objectName: "errorMessage"
            width: parent.width
            text: root.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.neutral.secondaryText)
            Accessible.ignored: true
        }
        Item {
            width: 1
            height: 12
            visible: root.retry
        }
        ZuvoButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.retry
            label: "تلاش مجدد"
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            onClicked: root.retried()
        }
    }
}
