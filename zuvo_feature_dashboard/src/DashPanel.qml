pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A rounded, clipped card holding a column of rows (the delegate reads `modelData` and sets
// `ruled` for every row but the first).
Item {
    id: root

    property var items: []
    property Component delegate

    implicitHeight: rows.implicitHeight

    ZuvoShadow {
        anchors.fill: parent
        shadow: ZuvoTheme.shadows.card
        radius: 16
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "white"
        clip: true
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: root.items
                delegate: root.delegate
            }
        }
    }
}
