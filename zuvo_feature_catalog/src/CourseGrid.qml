pragma ComponentBehavior: Bound

import QtQuick

// Cells row by row in list order, `columns` to a row, 20 apart both ways; the cells of a row
// share its width and take the height of its tallest card. A short last row fills from the
// start edge; its left-over cells stay empty.
Column {
    id: grid

    property int columns: 3
    // A count or a list; each delegate gets `modelData` and `index`.
    property var model: []
    property Component delegate

    readonly property int count: typeof model === "number" ? model : model.length
    readonly property real cellWidth: (width - (columns - 1) * 20) / columns

    spacing: 20

    Repeater {
        model: Math.ceil(grid.count / grid.columns)
        delegate: Row {
            id: row
            required property int index
            // The full width, so a short last row starts at the start edge.
            width: grid.width
            readonly property int first: row.index * grid.columns
            property real rowHeight: 0
            function measure() {
                let h = 0;
                for (let i = 0; i < cells.count; ++i) {
                    const cell = cells.itemAt(i);
                    if (cell && cell.item)
                        h = Math.max(h, cell.item.implicitHeight);
                }
                rowHeight = h;
            }
            spacing: 20
            height: rowHeight

            Repeater {
                id: cells
                model: Math.min(grid.columns, grid.count - row.first)
                delegate: Loader {
                    id: cell
                    required property int index
                    readonly property int at: row.first + cell.index
                    width: grid.cellWidth
                    height: row.rowHeight
                    sourceComponent: grid.delegate
                    onLoaded: {
                        item.width = Qt.binding(() => width);
                        item.height = Qt.binding(() => height);
                        if (item.hasOwnProperty("face"))
                            item.face = Qt.binding(() => typeof grid.model === "number"
                                                   ? null : grid.model[at]);
                        item.implicitHeightChanged.connect(row.measure);
                        row.measure();
                    }
                }
            }
        }
    }
}
