pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Picks from the parts shop, four to a row.
Column {
    id: root

    property var items: []

    signal openPart(string sku)
    signal openAll()

    // Whether the section shows at all: without anything to list, it is left out.
    readonly property bool shows: items.length > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "از فروشگاه"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashGrid {
        width: root.width
        columns: 4
        items: root.items
        delegate: ZuvoCard {
            id: part
            required property var modelData
            objectName: "shop-" + part.modelData.id
            width: parent.cellWidth
            height: parent.rowHeight
            tappable: true
            bordered: true
            radius: 18
            padding: 0
            semanticLabel: part.modelData.name
            implicitHeight: picture.height + name.implicitHeight + price.implicitHeight + 36
            onTapped: root.openPart(part.modelData.sku)
            Item {
                anchors.fill: parent
                ZuvoImage {
                    id: picture
                    width: parent.width
                    height: width * 3 / 4
                    radius: 18
                    url: part.modelData.imageUrl
                }
                ZuvoLabel {
                    id: name
                    anchors.top: picture.bottom
                    anchors.topMargin: 12
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: part.modelData.name
                    style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                }
                SalePrice {
                    id: price
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12
                    price: part.modelData.price
                    fullPrice: part.modelData.compareAt
                }
            }
        }
    }
}
