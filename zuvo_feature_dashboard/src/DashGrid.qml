pragma ComponentBehavior: Bound

import QtQuick

// Cells in rows of `columns` equal slots, 18 apart both ways; each row is as high as its
// highest cell, and the slots after the last cell stay empty. The delegate reads its model's
// roles and sizes itself from the grid: `width: grid.cellWidth`,
// `height: grid.rowHeight(index)`.
Item {
    id: root

    property int columns: 3
    property alias model: cells.model
    property alias delegate: cells.delegate
    property real spacing: 18
    readonly property alias count: cells.count

    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
    // The highest cell of each row.
    readonly property list<real> rowHeights: {
        const heights = []
        let at = 0
        for (let i = 0; i < grid.children.length; ++i) {
            const cell = grid.children[i]
            if (cell === cells)
                continue
            const row = Math.floor(at / columns)
            heights[row] = Math.max(heights[row] || 0, cell.implicitHeight)
            ++at
        }
        return heights
    }

    function rowHeight(index: int): real {
        const row = Math.floor(index / columns)
        return row < rowHeights.length ? rowHeights[row] : 0
    }

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        spacing: root.spacing
        Repeater {
            id: cells
        }
    }
}
