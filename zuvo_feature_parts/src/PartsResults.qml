pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The toolbar, the chips and the grid, scrolling together. The grid is a list of rows of
// tiles: only the rows in view exist, and rows leaving the view are reused for those coming in
// (a GridView of this Qt makes and destroys every tile that scrolls by); a reused row keeps its
// tiles and hands them the new rows' values.
Item {
    id: root
    property PartsPage model
    property int columns: 4
    property bool drawer: false
    signal openFilters()

    // Room for the scroll bar on the end side.
    readonly property real contentSpan: width - 12
    readonly property real cellWidth: Math.floor((contentSpan - 18 * (columns - 1)) / columns)
    readonly property bool parts: root.model.gridMode === "parts"

    clip: true

    ListView {
        id: grid
        objectName: "partsGrid"
        readonly property int columns: root.columns
        x: LayoutMirroring.enabled ? root.width - root.contentSpan : 0
        // Each cell carries the spacing after its tile; the last column's spills past the
        // span, where nothing is drawn.
        width: root.columns * cellWidth
        height: root.height
        readonly property real cellWidth: root.cellWidth + 18
        readonly property real cellHeight: root.cellWidth + 154 + 18
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        cacheBuffer: 0
        // No current item: the view would keep it made while scrolled away.
        currentIndex: -1
        ScrollBar.vertical: bar

        // The header grows when the filter chips come in; a list at its top stays at its top
        // instead of keeping its old offset, which would scroll the toolbar out of view.
        property real _lastOrigin: 0
        onOriginYChanged: {
            if (Math.abs(contentY - _lastOrigin) < 1)
                contentY = originY;
            _lastOrigin = originY;
        }
        Component.onCompleted: _lastOrigin = originY

        model: TileRowsModel {
            source: root.model.tiles
            columns: root.columns
        }

        // Header and footer span the view, which places them from its end edge when mirrored;
        // their content (laid into them below) keeps to the span from the start edge. From
        // their own file: a header or footer made in a bound file does not load on Qt 6.4.
        header: gap
        footer: gap
        readonly property Component gap: Qt.createComponent("PartsGridGap.qml")

        // A row of tiles, each tile's properties the tiles model's roles. Cells run from the
        // start edge, as a grid's do.
        delegate: Item {
            id: tileRow
            required property int first
            width: grid.width
            height: grid.cellHeight
            TileCellsModel {
                id: cells
                source: root.model.tiles
                size: root.columns
                first: tileRow.first
            }
            Repeater {
                model: cells
                PartGridTile {
                    id: tile
                    required property int index
                    required property real partId
                    required property string sku
                    x: (LayoutMirroring.enabled ? root.columns - 1 - index : index) * grid.cellWidth
                    objectName: "tile:" + sku
                    width: root.cellWidth
                    height: implicitHeight
                    onOpened: root.model.open(tile.partId)
                    onAddWanted: root.model.addToCart(tile.partId)
                    onRestockWanted: root.model.restock(tile.partId)
                    onCopyWanted: root.model.copySku(tile.partId)
                }
            }
        }
    }

    // What stands above the tiles, in the header's room.
    Binding {
        target: grid.headerItem
        property: "width"
        value: grid.width
    }
    Binding {
        target: grid.headerItem
        property: "height"
        value: head.height
    }
    Column {
        id: head
        parent: grid.headerItem
        width: root.contentSpan

        PartsToolbar {
            objectName: "partsToolbar"
            width: parent.width
            model: root.model
            drawer: root.drawer
            onOpenFilters: root.openFilters()
        }
        Item { width: 1; height: 16 }
        Repeater {
            model: root.model.activeFilterCount > 0 ? 1 : 0
            Column {
                width: head.width
                PartsFilterChips {
                    objectName: "partsChips"
                    width: parent.width
                    model: root.model
                }
                Item { width: 1; height: 16 }
            }
        }

        Grid {
            objectName: "skeletonGrid"
            visible: root.model.gridMode === "skeleton"
            columns: root.columns
            columnSpacing: 18
            rowSpacing: 18
            Repeater {
                model: parent.visible ? 8 : 0
                PartGridTileSkeleton {
                    width: root.cellWidth
                    height: implicitHeight
                }
            }
        }

        Item {
            visible: root.model.gridMode === "failure" || root.model.gridMode === "empty"
            width: parent.width
            height: visible ? Math.max(failure.height, empty.height) : 0
            FailureView {
                id: failure
                objectName: "partsFailure"
                visible: root.model.gridMode === "failure"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(460, parent.width)
                failure: root.model.failure
                retry: true
                onRetried: root.model.retry()
            }
            EmptyState {
                id: empty
                objectName: "partsEmpty"
                visible: root.model.gridMode === "empty"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(460, parent.width)
                icon: "inventory_2"
                title: root.model.emptyTitle
                actionLabel: root.model.emptyAction
                onActionTriggered: root.model.clearFilters()
            }
        }
    }

    // The last row's spacing is not kept below it: the paging row starts where the tiles
    // end, and the page ends 20 below.
    Binding {
        target: grid.footerItem
        property: "width"
        value: grid.width
    }
    Binding {
        target: grid.footerItem
        property: "height"
        value: (root.parts ? paging.height - 18 : 0) + 20
    }
    Column {
        id: paging
        parent: grid.footerItem
        y: -18
        visible: root.parts
        width: root.contentSpan
        Item { visible: root.model.pagingFailed; width: 1; height: 16 }
        FailureView {
            objectName: "pagingFailure"
            visible: root.model.pagingFailed
            width: parent.width
            compact: true
            failure: root.model.failure
            retry: true
            onRetried: root.model.loadMore()
        }
        Item { visible: root.model.hasMore; width: 1; height: 16 }
        Item {
            visible: root.model.hasMore
            width: parent.width
            height: more.height
            ZuvoButton {
                id: more
                objectName: "loadMore"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "نمایش بیشتر"
                variant: ZuvoButton.Outlined
                busy: root.model.loadingMore
                onClicked: root.model.loadMore()
            }
        }
    }

    ShellScrollBar {
        id: bar
        x: LayoutMirroring.enabled ? 0 : root.width - width
        height: root.height
    }
}
