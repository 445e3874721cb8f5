import QtQuick
import QtQuick.Window
import Zuvo.Desktop
import Zuvo.Tokens
import Zuvo.Ui

// The root window: prepared hidden, shown by the host once its bounds are in place.
Window {
    id: window
    visible: false
    title: ZuvoStrings.appTitle
    color: ZuvoTheme.neutral.page

    Item {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: header
            objectName: "header"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 64
            color: "#ffffff"

            Row {
                id: brand
                objectName: "brand"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                ZuvoIcon {
                    objectName: "brandIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "\ue80c"
                    size: 30
                    color: ZuvoTheme.colors.primaryDeep
                }
                ZuvoLabel {
                    objectName: "brandText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ZuvoStrings.appTitle
                    style: ZuvoTheme.text.headlineLarge.withSize(22).withColor(ZuvoTheme.colors.ink)
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
        }
    }
}
