pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui

// Cells row by row in list order, `columns` to a row, 20 apart both ways; the cells of a row
// share its width and take the height of its tallest card. A short last row fills from the
// start edge; its left-over cells stay empty.
Item {
    id: grid

    property int columns: 3
    // The rows; each delegate gets `index` and the model's roles.
    property RowList model: null
    // Without rows, this many delegates that get only `index` (placeholders).
    property int placeholders: 0
    property Component delegate

    readonly property int count: cells.count
    readonly property real cellWidth: (width - (columns - 1) * 20) / columns
    property bool _placing: false

    // Widths first, then each row's height from its tallest cell, then the places.
    function place() {
        if (_placing)
            return;
        _placing = true;
        // From the width itself: a width handler may run before cellWidth's binding.
        const cellWidth = (width - (columns - 1) * 20) / columns;
        let y = 0;
        for (let first = 0; first < cells.count; first += columns) {
            const last = Math.min(cells.count, first + columns);
            let h = 0;
            for (let i = first; i < last; ++i) {
                const cell = cells.itemAt(i);
                if (cell) {
                    cell.width = cellWidth;
                    h = Math.max(h, cell.implicitHeight);
                }
            }
            for (let i = first; i < last; ++i) {
                const cell = cells.itemAt(i);
                if (!cell)
                    continue;
                const start = (i - first) * (cellWidth + 20);
                cell.x = LayoutMirroring.enabled ? width - start - cellWidth : start;
                cell.y = y;
                cell.height = h;
            }
            y += h + 20;
        }
        implicitHeight = cells.count > 0 ? y - 20 : 0;
        _placing = false;
    }

    height: implicitHeight
    onWidthChanged: place()
    onColumnsChanged: place()
    LayoutMirroring.onEnabledChanged: place()

    Repeater {
        id: cells
        // Not `??`: Qt 6.4's compiled form of it hands the Repeater no rows.
        model: grid.model !== null ? grid.model : grid.placeholders
        delegate: grid.delegate
        onItemAdded: (index, item) => {
            item.implicitHeightChanged.connect(grid.place);
            grid.place();
        }
        onItemRemoved: grid.place()
    }
    // A list model's rows may move (another order of the same courses).
    Connections {
        target: grid.model
        function onRowsMoved() { grid.place(); }
        function onModelReset() { grid.place(); }
    }
}
