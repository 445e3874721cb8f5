pragma ComponentBehavior: Bound

import QtQuick

// Cells in rows of `columns` equal slots, 18 apart both ways; each row is as high as its
// highest cell, and the slots after the last cell stay empty. The delegate reads `modelData`
// and sizes itself from its row: `width: parent.cellWidth`, `height: parent.rowHeight`.
Item {
    id: root

    property int columns: 3
    property var items: []
    property Component delegate
    property real spacing: 18

    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: root.width
        spacing: root.spacing
        Repeater {
            model: Math.ceil(root.items.length / root.columns)
            Row {
                id: row
                required property int index
                readonly property real cellWidth: root.cellWidth
                readonly property real rowHeight: {
                    let h = 0
                    for (let i = 0; i < children.length; ++i) {
                        if (children[i].implicitHeight !== undefined)
                            h = Math.max(h, children[i].implicitHeight)
                    }
                    return h
                }
                width: root.width
                height: rowHeight
                spacing: root.spacing
                Repeater {
                    model: root.items.slice(row.index * root.columns, (row.index + 1) * root.columns)
                    delegate: root.delegate
                }
            }
        }
    }
}
