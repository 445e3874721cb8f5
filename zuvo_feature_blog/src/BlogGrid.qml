pragma ComponentBehavior: Bound

import QtQuick

// Cells two to a row, equal halves 18 px apart; a row is as tall as its taller cell and rows
// are 18 px apart. A last cell alone leaves the other half empty. `model` is a count of
// placeholders or a list model; a cell added or changed leaves the others as they are.
Item {
    id: root

    // A count of placeholders or a RowList.
    property alias model: cells.model
    property Component delegate
    readonly property int count: cells.count
    readonly property real cellWidth: (width - 18) / 2

    implicitHeight: _height

    property real _height: 0

    Repeater {
        id: cells
        model: root.model
        delegate: root.delegate
        onItemAdded: (index, item) => {
            item.implicitHeightChanged.connect(root._place)
            root._place()
        }
        onItemRemoved: root._place()
    }
    onWidthChanged: _place()
    LayoutMirroring.onEnabledChanged: _place()

    // Widths first (they set the cells' heights), then rows top down; in a row the first cell
    // on the start side, as a Row puts it. A cell that changes height meanwhile asks again.
    property bool _placing: false
    property bool _again: false
    function _place() {
        if (_placing) {
            _again = true
            return
        }
        _placing = true
        do {
            _again = false
            _layOut()
        } while (_again)
        _placing = false
    }
    function _layOut() {
        const mirrored = root.LayoutMirroring.enabled
        // From the width itself: a width handler may run before cellWidth's binding.
        const cellWidth = (root.width - 18) / 2
        const n = cells.count
        for (let i = 0; i < n; ++i) {
            const cell = cells.itemAt(i)
            if (!cell)
                return
            cell.width = cellWidth
        }
        let y = 0
        for (let i = 0; i < n; i += 2) {
            const first = cells.itemAt(i)
            const second = i + 1 < n ? cells.itemAt(i + 1) : null
            const height = Math.max(first.implicitHeight, second ? second.implicitHeight : 0)
            first.height = height
            first.x = mirrored ? root.width - cellWidth : 0
            first.y = y
            if (second) {
                second.height = height
                second.x = mirrored ? root.width - cellWidth - (cellWidth + 18) : cellWidth + 18
                second.y = y
            }
            y += height + 18
        }
        _height = n > 0 ? y - 18 : 0
    }
}
