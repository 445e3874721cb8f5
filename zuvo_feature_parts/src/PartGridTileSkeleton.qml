pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Ui

// A grid card while the first page loads.
ZuvoCard {
    id: root
    padding: 0
    radius: 16
    implicitHeight: width + 154

    Item {
        width: root.width
        height: root.height
        clip: true
        Shimmer {
            width: parent.width
            height: parent.width
        }
        Column {
            x: 13
            y: parent.width + 13
            width: parent.width - 26
            Shimmer { anchors.left: parent.left; width: 80; height: 10; radius: 6 }
            Item { width: 1; height: 7 }
            Shimmer { width: parent.width; height: 13; radius: 6 }
            Item { width: 1; height: 6 }
            Shimmer { anchors.left: parent.left; width: 110; height: 13; radius: 6 }
            Item { width: 1; height: 7 }
            Shimmer { anchors.left: parent.left; width: 90; height: 11; radius: 6 }
            Item { width: 1; height: 10 }
            Item {
                width: parent.width
                height: 34
                Shimmer {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 14
                    radius: 6
                }
                Shimmer {
                    anchors.right: parent.right
                    width: 34
                    height: 34
                    radius: 10
                }
            }
        }
    }
}
