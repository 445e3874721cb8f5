pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Recommended courses in rows of three; a free course reads "رایگان".
Column {
    id: root

    property alias model: grid.model

    signal openCourse(string slug)
    signal browseCourses()

    spacing: 0
    visible: grid.count > 0

    SectionHeader {
        width: root.width
        title: "پیشنهاد شده برای شما"
        actionLabel: "فروشگاه دوره‌ها"
        onActionTriggered: root.browseCourses()
    }
    DashGrid {
        id: grid
        width: root.width
        columns: 3
        delegate: ZuvoCard {
            id: card
            required property int courseId
            required property string semantic
            required property string slug
            required property string reason
            required property string coverUrl
            required property string title
            required property bool sale
            required property real price
            required property real compareAt
            required property bool free
            required property string priceText
            required property string lessons
            required property bool tagged
            required property string tagLabel
            required property string tagForeground
            required property string tagBackground
            required property int index
            objectName: "recommended-" + card.courseId
            width: grid.cellWidth
            height: grid.rowHeight(card.index)
            tappable: true
            bordered: true
            padding: 0
            radius: 18
            semanticLabel: card.semantic
            implicitHeight: media.height + info.implicitHeight + 24
            onTapped: root.openCourse(card.slug)
            HoverHandler {
                id: hover
            }
            ZuvoToolTip {
                text: card.reason
                hovered: hover.hovered
            }
            Item {
                anchors.fill: parent
                ZuvoImage {
                    id: media
                    width: parent.width
                    height: width * 9 / 16
                    radius: 18
                    url: card.coverUrl
                    PlayDisc {
                        anchors.centerIn: parent
                        size: 44
                    }
                    TintBadge {
                        objectName: "tagBadge"
                        visible: card.tagged
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 10
                        label: card.tagLabel
                        foreground: card.tagged ? card.tagForeground : "transparent"
                        color: card.tagged ? card.tagBackground : "transparent"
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
                    implicitHeight: titleLabel.implicitHeight + 10 + Math.max(priceBox.implicitHeight,
                                                                        lessonsLabel.implicitHeight)
                    ZuvoLabel {
                        id: titleLabel
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: card.title
                        style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                    }
                    Item {
                        id: priceBox
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        implicitHeight: card.sale ? salePrice.implicitHeight : plain.implicitHeight
                        implicitWidth: card.sale ? salePrice.implicitWidth : plain.implicitWidth
                        width: implicitWidth
                        height: implicitHeight
                        SalePrice {
                            id: salePrice
                            visible: card.sale
                            price: card.price
                            fullPrice: card.compareAt
                        }
                        ZuvoLabel {
                            id: plain
                            objectName: "recommendedPrice"
                            visible: !card.sale
                            text: card.free ? "رایگان" : card.priceText + " ت"
                            style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                                   .withColor(card.free ? ZuvoTheme.neutral.success : ZuvoTheme.colors.ink)
                        }
                    }
                    ZuvoLabel {
                        id: lessonsLabel
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: Math.min(implicitWidth, parent.width / 2)
                        horizontalAlignment: Text.AlignRight
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        text: card.lessons
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }
}
