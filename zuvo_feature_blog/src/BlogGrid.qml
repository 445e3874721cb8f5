pragma ComponentBehavior: Bound

import QtQuick

// Cells two to a row, equal halves 18 px apart; a row is as tall as its taller cell and rows
// are 18 px apart. A last cell alone leaves the other half empty.
Item {
    id: root

    property var model: []
    property Component delegate
    readonly property int count: Array.isArray(model) ? model.length : model
    readonly property real cellWidth: (width - 18) / 2

    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: parent.width
        spacing: 18
        Repeater {
            model: Math.ceil(root.count / 2)
            Row {
                id: row
                required property int index
                readonly property real rowHeight: Math.max(first.item ? first.item.implicitHeight : 0,
                                                           second.item ? second.item.implicitHeight : 0)
                width: rows.width
                height: rowHeight
                spacing: 18
                Loader {
                    id: first
                    width: root.cellWidth
                    height: row.rowHeight
                    readonly property int at: row.index * 2
                    sourceComponent: root.delegate
                    onLoaded: root._bind(item, at)
                }
                Loader {
                    id: second
                    width: root.cellWidth
                    height: row.rowHeight
                    readonly property int at: row.index * 2 + 1
                    active: at < root.count
                    sourceComponent: root.delegate
                    onLoaded: root._bind(item, at)
                }
            }
        }
    }

    function _bind(item, at) {
        if (item.hasOwnProperty("modelData"))
            item.modelData = Array.isArray(root.model) ? root.model[at] : at
    }
}
