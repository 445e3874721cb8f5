pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A rounded, clipped card holding a column of rows (the delegate reads its model's roles and
// sets `ruled` for every row but the first).
Item {
    id: root

    property alias model: rowsOf.model
    property alias delegate: rowsOf.delegate
    readonly property alias count: rowsOf.count

    implicitHeight: rows.implicitHeight

    ZuvoShadow {
        anchors.fill: parent
        shadow: ZuvoTheme.shadows.card
        radius: 16
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: ZuvoTheme.neutral.surface
        clip: true
        Column {
            id: rows
            width: parent.width
            Repeater {
                id: rowsOf
            }
        }
    }
}
