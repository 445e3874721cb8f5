import QtQuick
import QtQuick.Window
import Zuvo.Desktop

// The root window: prepared hidden, shown by the host once its bounds are in place.
Window {
    id: window
    visible: false
    color: "#f5f6fa"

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

                Text {
                    objectName: "brandIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\ue80c"
                    font.family: ZuvoApp.iconFontFamily
                    font.pixelSize: 30
                    color: "#3d4db7"
                }
                Text {
                    objectName: "brandText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ZuvoApp.displayName
                    textFormat: Text.PlainText
                    font.family: ZuvoApp.textFontFamily
                    font.pixelSize: 22
                    font.weight: Font.Bold
                    color: "#1b1f3b"
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#e4e6ef"
            }
        }
    }
}
