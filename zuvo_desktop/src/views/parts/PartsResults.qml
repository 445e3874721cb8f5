import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The toolbar, the chips and the grid, scrolling together.
Flickable {
    id: root
    property var model
    property int columns: 4
    property bool drawer: false
    signal openFilters()

    // Room for the scroll bar on the end side.
    readonly property real contentSpan: width - 12
    readonly property real cellWidth: Math.floor((contentSpan - 18 * (columns - 1)) / columns)

    contentWidth: width
    contentHeight: content.height + 20
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ShellScrollBar {}

    Column {
        id: content
        x: LayoutMirroring.enabled ? root.width - root.contentSpan : 0
        width: root.contentSpan

        PartsToolbar {
            objectName: "partsToolbar"
            width: parent.width
            model: root.model
            drawer: root.drawer
            onOpenFilters: root.openFilters()
        }
        Item { width: 1; height: 16 }
        Loader {
            active: root.model.activeFilterCount > 0
            visible: active
            width: parent.width
            sourceComponent: Column {
                width: parent ? parent.width : 0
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

        Grid {
            id: grid
            objectName: "partsGrid"
            visible: root.model.gridMode === "parts"
            columns: root.columns
            columnSpacing: 18
            rowSpacing: 18
            Repeater {
                objectName: "tiles"
                model: root.model.tiles
                PartGridTile {
                    required property var model
                    objectName: "tile:" + model.sku
                    width: root.cellWidth
                    height: implicitHeight
                    name: model.name
                    category: model.category
                    brand: model.brand
                    image: model.image
                    price: model.price
                    fullPrice: model.fullPrice
                    purchasable: model.purchasable
                    rating: model.rating
                    stockLabel: model.stockLabel
                    stockColor: model.stockColor
                    action: model.action
                    adding: model.adding
                    tileLabel: model.tileLabel
                    onOpened: root.model.open(model.partId)
                    onAddWanted: root.model.addToCart(model.partId)
                    onRestockWanted: root.model.restock(model.partId)
                    onCopyWanted: root.model.copySku(model.partId)
                }
            }
        }

        Column {
            visible: root.model.gridMode === "parts"
            width: parent.width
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
    }
}
