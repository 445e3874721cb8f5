pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Recommended courses in rows of three; a free course reads "رایگان".
Column {
    id: root

    property var items: []

    signal openCourse(string slug)
    signal browseCourses()

    spacing: 0
    visible: items.length > 0

    SectionHeader {
        width: root.width
        title: "پیشنهاد شده برای شما"
        actionLabel: "فروشگاه دوره‌ها"
        onActionTriggered: root.browseCourses()
    }
    DashGrid {
        width: root.width
        columns: 3
        items: root.items
        delegate: ZuvoCard {
            id: card
            required property var modelData
            objectName: "recommended-" + card.modelData.id
            width: parent.cellWidth
            height: parent.rowHeight
            tappable: true
            bordered: true
            padding: 0
            radius: 18
            semanticLabel: card.modelData.semantic
            implicitHeight: media.height + info.implicitHeight + 24
            onTapped: root.openCourse(card.modelData.slug)
            HoverHandler {
                id: hover
            }
            ZuvoToolTip {
                text: card.modelData.reason
                hovered: hover.hovered
            }
            Item {
                anchors.fill: parent
                ZuvoImage {
                    id: media
                    width: parent.width
                    height: width * 9 / 16
                    radius: 18
                    url: card.modelData.coverUrl
                    PlayDisc {
                        anchors.centerIn: parent
                        size: 44
                    }
                    TintBadge {
                        readonly property bool tagged: !!card.modelData.tag
                        objectName: "tagBadge"
                        visible: tagged
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 10
                        label: tagged ? card.modelData.tag.label : ""
                        foreground: tagged ? card.modelData.tag.fg : "transparent"
                        color: tagged ? card.modelData.tag.bg : "transparent"
                    }
                }
                Item {
                    id: info
                    anchors.top: media.bottom
                    anchors.topMargin: 12
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.bottomMargin: 12
                    implicitHeight: title.implicitHeight + 10 + Math.max(price.implicitHeight,
                                                                        lessons.implicitHeight)
                    ZuvoLabel {
                        id: title
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: card.modelData.title
                        style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                    }
                    Item {
                        id: price
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        implicitHeight: card.modelData.sale ? sale.implicitHeight : plain.implicitHeight
                        implicitWidth: card.modelData.sale ? sale.implicitWidth : plain.implicitWidth
                        width: implicitWidth
                        height: implicitHeight
                        SalePrice {
                            id: sale
                            visible: card.modelData.sale
                            price: card.modelData.price
                            fullPrice: card.modelData.compareAt
                        }
                        ZuvoLabel {
                            id: plain
                            objectName: "recommendedPrice"
                            visible: !card.modelData.sale
                            text: card.modelData.free ? "رایگان" : card.modelData.priceText + " ت"
                            style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                                   .withColor(card.modelData.free ? ZuvoTheme.neutral.success : ZuvoTheme.colors.ink)
                        }
                    }
                    ZuvoLabel {
                        id: lessons
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: Math.min(implicitWidth, parent.width / 2)
                        horizontalAlignment: Text.AlignRight
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        text: card.modelData.lessons
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }
}
