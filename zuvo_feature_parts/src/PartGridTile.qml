pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One card of the parts grid: picture, category and brand, name, rating and stock, price,
// and the add or notify-me square; a right click offers the same and the SKU.
ContextMenuRegion {
    id: root

    // The tile row's values, as the grid's cells model hands them.
    required property string name
    required property string category
    required property string brand
    required property string image
    required property real price
    // The price in Persian digits.
    required property string priceText
    // -1 unless the tile shows a sale.
    required property real fullPrice
    required property bool purchasable
    required property string rating
    required property string stockLabel
    required property color stockColor
    // "add", "restock", "requested" or ""
    required property string action
    required property bool adding
    required property string tileLabel

    signal opened()
    signal addWanted()
    signal restockWanted()
    signal copyWanted()

    readonly property real bodyHeight: 154
    implicitHeight: width + bodyHeight

    // The entries change only when the add entry comes or goes.
    readonly property bool _offersAdd: purchasable && !adding
    actions: _offersAdd ? [addEntry, viewEntry, copyEntry] : [viewEntry, copyEntry]

    ContextMenuAction {
        id: addEntry
        label: "افزودن به سبد"
        icon: "add_shopping_cart"
        onSelected: root.addWanted()
    }
    ContextMenuAction {
        id: viewEntry
        label: "مشاهده"
        icon: "open_in_new"
        onSelected: root.opened()
    }
    ContextMenuAction {
        id: copyEntry
        label: "کپی کد کالا"
        icon: "sell"
        onSelected: root.copyWanted()
    }

    ZuvoCard {
        id: card
        width: root.width
        height: root.height
        tappable: true
        bordered: true
        padding: 0
        radius: 16
        semanticLabel: root.tileLabel
        onTapped: root.opened()

        Item {
            width: card.width
            height: card.height

            Item {
                id: picture
                width: parent.width
                height: parent.width
                clip: true
                ZuvoImage {
                    width: parent.width
                    height: parent.height + 16
                    radius: 16
                    url: root.image
                }
            }

            Column {
                id: body
                x: 13
                y: picture.height + 13
                width: parent.width - 26
                height: root.bodyHeight - 26
                spacing: 7

                Item {
                    width: body.width
                    height: categoryText.implicitHeight
                    ZuvoLabel {
                        id: categoryText
                        anchors.left: parent.left
                        anchors.right: brandText.left
                        anchors.rightMargin: 6
                        text: root.category
                        elide: Text.ElideRight
                        style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        id: brandText
                        anchors.right: parent.right
                        anchors.verticalCenter: categoryText.verticalCenter
                        width: Math.min(implicitWidth, body.width / 2)
                        text: root.brand
                        elide: Text.ElideRight
                        style: ZuvoTheme.text.labelMedium.latin().withSize(10).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.neutral.faint)
                    }
                }
                ZuvoLabel {
                    objectName: "tileName"
                    width: body.width
                    height: 40
                    text: root.name
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    style: ZuvoTheme.text.bodyMedium.withSize(13).withWeight(Font.Medium)
                           .withLineHeight(1.5).withColor(ZuvoTheme.colors.ink)
                }
                Flow {
                    width: body.width
                    spacing: 8
                    Row {
                        visible: root.rating !== ""
                        spacing: 3
                        ZuvoLabel {
                            objectName: "tileRating"
                            text: root.rating
                            style: ZuvoTheme.text.labelMedium.withSize(11).withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.colors.primaryDeep)
                        }
                        ZuvoIcon {
                            name: "star"
                            size: 12
                            color: ZuvoTheme.colors.primary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    Row {
                        objectName: "tileStock"
                        visible: root.stockLabel !== ""
                        spacing: 5
                        Rectangle {
                            width: 7
                            height: 7
                            radius: 3.5
                            color: root.stockColor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ZuvoLabel {
                            text: root.stockLabel
                            style: ZuvoTheme.text.labelMedium.withSize(11).withWeight(Font.Bold)
                                   .withColor(root.stockColor)
                        }
                    }
                }
            }

            Item {
                id: priceRow
                anchors.left: parent.left
                anchors.leftMargin: 13
                width: parent.width - 26 - (root.action !== "" ? 42 : 0)
                height: 34
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 13
                SalePrice {
                    visible: root.fullPrice >= 0
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    price: root.price
                    fullPrice: root.fullPrice
                    style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                }
                Row {
                    objectName: "tilePrice"
                    visible: root.fullPrice < 0
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ZuvoLabel {
                        id: priceText
                        text: root.priceText
                        elide: Text.ElideRight
                        style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                               .withColor(root.purchasable ? ZuvoTheme.colors.primaryDeep
                                                           : ZuvoTheme.neutral.faint)
                    }
                    ZuvoLabel {
                        anchors.baseline: priceText.baseline
                        text: "ت"
                        style: ZuvoTheme.text.labelSmall.withSize(10).withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }

    // The add or notify-me square over the card's bottom end corner.
    ShellTappable {
        id: square
        objectName: "tileAction"
        visible: root.action !== ""
        readonly property bool active: root.action === "restock"
                                       || (root.action === "add" && !root.adding)
        readonly property string label: root.action === "add" ? "افزودن به سبد"
                                        : root.action === "restock" ? "درخواست موجودی"
                                        : "درخواست ثبت شد"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        width: 50
        height: 50
        radius: 10
        minSize: 44
        tappable: active
        semanticLabel: label
        tooltip: label
        onTapped: root.action === "add" ? root.addWanted() : root.restockWanted()
        Item {
            width: 50
            height: 50
            Item {
                anchors.centerIn: parent
                width: 34
                height: 34
                opacity: square.active || root.adding ? 1 : 0.45
                Behavior on opacity { NumberAnimation { duration: ZuvoMotion.respecting(150) } }
                ZuvoShadow {
                    anchors.fill: parent
                    radius: 10
                    shadow: ZuvoTheme.shadows.card
                    visible: square.active && square.hovered
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: root.action === "add" ? ZuvoTheme.colors.navy : ZuvoTheme.colors.infoBg
                }
                ZuvoSpinner {
                    visible: root.adding
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    strokeWidth: 1.8
                    color: ZuvoTheme.neutral.inverseInk
                }
                ZuvoIcon {
                    visible: !root.adding
                    anchors.centerIn: parent
                    size: 17
                    name: root.action === "add" ? "add"
                          : root.action === "restock" ? "notifications_none" : "notifications_active"
                    color: root.action === "add" ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.colors.info
                }
            }
        }
    }
}
