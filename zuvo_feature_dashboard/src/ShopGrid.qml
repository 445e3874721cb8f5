pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Picks from the parts shop, four to a row.
DashSection {
    id: root

    property alias model: grid.model

    signal openPart(string sku)
    signal openAll()

    // Whether the section shows at all: without anything to list, it is left out.
    shows: grid.count > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "از فروشگاه"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashGrid {
        id: grid
        width: root.width
        columns: 4
        delegate: ZuvoCard {
            id: part
            required property int partId
            required property string name
            required property string sku
            required property string imageUrl
            required property real price
            required property real compareAt
            required property int index
            objectName: "shop-" + part.partId
            width: grid.cellWidth
            height: grid.rowHeight(part.index)
            tappable: true
            bordered: true
            radius: 18
            padding: 0
            semanticLabel: part.name
            implicitHeight: picture.height + nameLabel.implicitHeight + priceLabel.implicitHeight + 36
            onTapped: root.openPart(part.sku)
            Item {
                anchors.fill: parent
                ZuvoImage {
                    id: picture
                    width: parent.width
                    height: width * 3 / 4
                    radius: 18
                    url: part.imageUrl
                }
                ZuvoLabel {
                    id: nameLabel
                    anchors.top: picture.bottom
                    anchors.topMargin: 12
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: part.name
                    style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                }
                SalePrice {
                    id: priceLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12
                    price: part.price
                    fullPrice: part.compareAt
                }
            }
        }
    }
}
