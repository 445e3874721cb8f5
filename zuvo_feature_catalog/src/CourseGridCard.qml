pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Catalog

// One course of the catalogue: cover with badges, title, rating and length, price and the
// open button; a right click offers open, add to cart and copy link.
ContextMenuRegion {
    id: root

    signal opened(string slug)
    signal addedToCart(real id)
    signal linkCopied(string slug)

    required property courseCard face
    readonly property real mediaHeight: Math.round(width * 9 / 16)

    implicitHeight: mediaHeight + details.implicitHeight + 2 * 14

    readonly property ContextMenuAction openAction: ContextMenuAction {
        label: "مشاهده"
        icon: "open_in_new"
        onSelected: root.opened(root.face.slug)
    }
    readonly property ContextMenuAction addAction: ContextMenuAction {
        label: "افزودن به سبد"
        icon: "add_shopping_cart"
        onSelected: root.addedToCart(root.face.id)
    }
    readonly property ContextMenuAction copyAction: ContextMenuAction {
        label: "کپی لینک"
        icon: "link"
        onSelected: root.linkCopied(root.face.slug)
    }
    // The add entry only for a course neither owned nor in the cart.
    actions: root.face.canAddToCart ? [openAction, addAction, copyAction]
                                        : [openAction, copyAction]

    ZuvoCard {
        id: card
        objectName: "courseCard"
        width: root.width
        height: root.height
        tappable: true
        bordered: true
        radius: 18
        padding: 0
        semanticLabel: root.face.title
        onTapped: root.opened(root.face.slug)

        Item {
            width: card.width
            height: card.height

            ZuvoImage {
                objectName: "cover"
                width: parent.width
                height: root.mediaHeight + 18
                radius: 18
                url: root.face.coverUrl
                semanticLabel: root.face.title
                overlay: PlayDisc {
                    size: 46
                    y: -9
                }
            }
            // Squares the cover's lower corners.
            Rectangle {
                y: root.mediaHeight
                x: 1
                width: parent.width - 2
                height: 18
                color: ZuvoTheme.neutral.surface
            }

            Rectangle {
                objectName: "tagBadge"
                visible: root.face.tagLabel !== ""
                anchors.left: parent.left
                anchors.leftMargin: 10
                y: 10
                radius: 8
                width: tagText.implicitWidth + 16
                height: tagText.implicitHeight + 6
                color: visible ? root.face.tagBackground : "transparent"
                ZuvoLabel {
                    id: tagText
                    objectName: "tagText"
                    anchors.centerIn: parent
                    text: root.face.tagLabel
                    style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold)
                    color: parent.visible ? root.face.tagForeground : "transparent"
                }
            }

            Rectangle {
                objectName: "levelBadge"
                visible: root.face.levelLabel !== ""
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 10
                radius: 8
                width: levelText.implicitWidth + 16
                height: levelText.implicitHeight + 6
                color: ZuvoTheme.neutral.badgeVeil
                ZuvoLabel {
                    id: levelText
                    objectName: "levelText"
                    anchors.centerIn: parent
                    text: root.face.levelLabel
                    style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                }
            }

            Item {
                id: details
                x: 14
                y: root.mediaHeight + 14
                width: parent.width - 28
                height: parent.height - y - 14
                implicitHeight: title.implicitHeight + 6 + meta.implicitHeight + 12 + footer.height

                ZuvoLabel {
                    id: title
                    objectName: "courseTitle"
                    width: parent.width
                    text: root.face.title
                    style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.colors.ink)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                Item {
                    id: meta
                    objectName: "courseMeta"
                    y: title.implicitHeight + 6
                    width: parent.width
                    implicitHeight: metaLine.implicitHeight
                    readonly property bool rated: root.face.ratingLabel !== ""
                    ZuvoLabel {
                        id: rating
                        objectName: "rating"
                        anchors.left: parent.left
                        visible: meta.rated
                        text: meta.rated ? root.face.ratingLabel : ""
                        style: ZuvoTheme.text.labelMedium.withWeight(Font.Bold)
                               .withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoIcon {
                        id: star
                        anchors.left: rating.right
                        anchors.verticalCenter: rating.verticalCenter
                        visible: meta.rated
                        name: "star"
                        size: 13
                        color: ZuvoTheme.colors.primary
                    }
                    ZuvoLabel {
                        id: metaLine
                        objectName: "metaLine"
                        anchors.left: meta.rated ? star.right : parent.left
                        anchors.right: parent.right
                        text: (meta.rated ? "  ·  " : "") + root.face.metaLine
                        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: footer
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1 + 10 + Math.max(price.implicitHeight, open.implicitHeight)

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: ZuvoTheme.neutral.hairline
                    }
                    SalePrice {
                        id: price
                        objectName: "salePrice"
                        visible: root.face.fullPrice >= 0
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        width: implicitWidth
                        price: root.face.price
                        fullPrice: root.face.fullPrice
                    }
                    Row {
                        objectName: "plainPrice"
                        visible: root.face.fullPrice < 0
                        anchors.left: parent.left
                        anchors.verticalCenter: open.verticalCenter
                        spacing: 3
                        ZuvoLabel {
                            objectName: "priceNumber"
                            text: Fa.number(root.face.price)
                            style: ZuvoTheme.text.titleSmall.withSize(15).withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.colors.primaryDeep)
                        }
                        ZuvoLabel {
                            text: "ت"
                            anchors.baseline: parent.children[0].baseline
                            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                    ZuvoButton {
                        id: open
                        objectName: "openCourse"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        label: "مشاهده"
                        size: ZuvoButton.Compact
                        onClicked: root.opened(root.face.slug)
                    }
                }
            }
        }
    }
}
