pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The shared face of the payment results: an icon in a circle, the title and the rows.
ZuvoCard {
    id: card

    property string icon
    property color iconColor
    property color iconBackground
    property string title
    default property alias rows: extra.data

    height: column.implicitHeight + 2 * padding
    padding: 24

    Column {
        id: column
        width: card.width - 2 * card.padding
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62
            height: 62
            radius: 31
            color: card.iconBackground
            ZuvoIcon {
                anchors.centerIn: parent
                name: card.icon
                size: 32
                color: card.iconColor
            }
        }
        ZuvoLabel {
            objectName: "resultTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
            style: ZuvoTheme.text.titleMedium
        }
        Column {
            id: extra
            width: parent.width
            spacing: 12
        }
    }
}
