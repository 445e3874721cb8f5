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

                // The brand block: the mark on a tile of the action gradient.
                ZuvoSurface {
                    objectName: "brandIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    radius: 9
                    gradient: ZuvoTheme.gradients.primaryAction
                    shadow: ZuvoTheme.shadows.primaryGlowSm

                    ZuvoMark {
                        objectName: "brandMark"
                        anchors.centerIn: parent
                        size: 20
                        color: ZuvoTheme.neutral.onAccent
                    }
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
