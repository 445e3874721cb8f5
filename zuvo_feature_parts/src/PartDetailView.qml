pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// One part: gallery, heading, price and stock, technical details, description and courses,
// with the action bar below once the part has loaded.
Rectangle {
    id: root
    property PartDetailPage model
    signal back()
    signal openCourse(string slug)

    // The page's column, centred on wide windows.
    readonly property real columnWidth: Math.min(width, 560)

    color: ZuvoTheme.neutral.page

    component BackBar: ZuvoIconButton {
        objectName: "partBack"
        icon: "arrow_forward"
        tooltip: "بازگشت"
        size: 36
        onClicked: root.back()
    }

    // Nothing is drawn until the page has its model.
    Repeater {
        model: root.model ? 1 : 0
        Item {
            width: root.width
            height: root.height
            // No part and a failure.
            Item {
                visible: root.model.failed
                anchors.fill: parent
                BackBar {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 12
                }
                FailureView {
                    objectName: "partFailure"
                    anchors.centerIn: parent
                    width: Math.min(460, parent.width - 32)
                    failure: root.model.failure
                    retry: true
                    onRetried: root.model.retry()
                }
            }

            // No part yet.
            Flickable {
                objectName: "partSkeleton"
                visible: !root.model.hasPart && !root.model.failed
                anchors.fill: parent
                contentHeight: skeleton.height
                interactive: false
                Column {
                    id: skeleton
                    x: (root.width - root.columnWidth) / 2
                    width: root.columnWidth
                    Shimmer { width: parent.width; height: parent.width }
                    Column {
                        x: 16
                        width: parent.width - 32
                        topPadding: 16
                        Shimmer { anchors.left: parent.left; width: 110; height: 11; radius: 6 }
                        Item { width: 1; height: 12 }
                        Shimmer { width: parent.width; height: 17; radius: 6 }
                        Item { width: 1; height: 10 }
                        Shimmer { anchors.left: parent.left; width: 150; height: 12; radius: 6 }
                        Item { width: 1; height: 18 }
                        Shimmer { width: parent.width; height: 78; radius: 15 }
                        Item { width: 1; height: 18 }
                        Shimmer { width: parent.width; height: 150; radius: 15 }
                    }
                }
            }

            Flickable {
                id: scroll
                objectName: "partBody"
                visible: root.model.hasPart
                anchors.top: parent.top
                anchors.bottom: bar.top
                width: parent.width
                contentWidth: width
                contentHeight: page.height + 20
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ShellScrollBar {}

                Column {
                    id: page
                    x: (root.width - root.columnWidth) / 2
                    width: root.columnWidth

                    Item {
                        width: parent.width
                        height: gallery.height
                        PartGallery {
                            id: gallery
                            objectName: "partGallery"
                            width: parent.width
                            height: width
                            images: root.model.images
                            name: root.model.name
                            model: root.model
                        }
                        BackBar {
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.margins: 12
                        }
                    }

                    Column {
                        x: 16
                        width: parent.width - 32
                        topPadding: 14

                        // Heading.
                        ZuvoLabel {
                            objectName: "partTrail"
                            visible: text !== ""
                            width: parent.width
                            text: root.model.trail
                            style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.neutral.muted)
                        }
                        Item { width: 1; height: 5 }
                        ZuvoLabel {
                            objectName: "partName"
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: root.model.name
                            style: ZuvoTheme.text.titleMedium.withSize(18).withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.colors.ink)
                        }
                        Item { width: 1; height: 8 }
                        Row {
                            anchors.left: parent.left
                            spacing: 10
                            ZuvoLabel {
                                text: root.model.brand
                                style: ZuvoTheme.text.labelMedium.latin().withSize(12).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.colors.info)
                            }
                            Row {
                                objectName: "partSku"
                                spacing: 6
                                Accessible.role: Accessible.StaticText
                                Accessible.name: "کد کالا " + root.model.sku
                                ZuvoLabel {
                                    text: "کد کالا"
                                    Accessible.ignored: true
                                    style: ZuvoTheme.text.labelMedium.withSize(10.5).withColor(ZuvoTheme.neutral.muted)
                                }
                                PersianLtrText {
                                    text: root.model.sku
                                    color: ZuvoTheme.neutral.secondaryText
                                    Accessible.ignored: true
                                }
                            }
                        }
                        Item { width: 1; height: 10 }
                        Row {
                            objectName: "partRating"
                            anchors.left: parent.left
                            spacing: 7
                            visible: root.model.ratingCount > 0
                            StarRating {
                                value: root.model.ratingStars
                                size: 14
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            ZuvoLabel {
                                objectName: "partRatingValue"
                                text: root.model.ratingText
                                style: ZuvoTheme.text.labelMedium.withSize(12).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.colors.primaryDeep)
                            }
                            ZuvoLabel {
                                text: root.model.ratingCountText
                                style: ZuvoTheme.text.labelMedium.withSize(11).withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                        ZuvoLabel {
                            objectName: "partNoRating"
                            visible: root.model.ratingCount === 0
                            width: parent.width
                            text: "بدون امتیاز"
                            style: ZuvoTheme.text.labelMedium.withSize(11).withColor(ZuvoTheme.neutral.faint)
                        }

                        Item { width: 1; height: 14 }
                        ZuvoCard {
                            objectName: "partPrice"
                            width: parent.width
                            radius: 14
                            padding: 14
                            implicitHeight: Math.max(priceRow.height, stock.height) + 28
                            Item {
                                width: parent.width
                                height: Math.max(priceRow.height, stock.height)
                                Row {
                                    id: priceRow
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 9
                                    ZuvoLabel {
                                        id: priceLabel
                                        objectName: "partPriceText"
                                        text: root.model.priceText
                                        style: ZuvoTheme.text.titleMedium.withSize(20).withWeight(Font.Bold)
                                               .withColor(ZuvoTheme.colors.primaryDeep)
                                    }
                                    ZuvoLabel {
                                        objectName: "partCompare"
                                        visible: root.model.compareText !== ""
                                        anchors.baseline: priceLabel.baseline
                                        text: root.model.compareText
                                        style: ZuvoTheme.text.labelMedium.withSize(12).withColor(ZuvoTheme.neutral.faint)
                                        Rectangle {
                                            anchors.left: parent.left
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.contentWidth
                                            height: 1
                                            color: ZuvoTheme.neutral.faint
                                        }
                                    }
                                }
                                Row {
                                    id: stock
                                    objectName: "partStock"
                                    visible: root.model.stockLabel !== ""
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 6
                                    Rectangle {
                                        width: 7
                                        height: 7
                                        radius: 3.5
                                        color: root.model.stockColor
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    ZuvoLabel {
                                        text: root.model.stockLabel
                                        style: ZuvoTheme.text.labelMedium.withSize(10.5)
                                               .withWeight(Font.Bold).withColor(root.model.stockColor)
                                    }
                                }
                            }
                        }

                        Item { width: 1; height: 18 }
                        SectionHeader { width: parent.width; title: "مشخصات فنی" }
                        ZuvoCard {
                            objectName: "partSpecs"
                            width: parent.width
                            radius: 14
                            padding: 0
                            implicitHeight: specRows.height
                            Column {
                                id: specRows
                                x: 14
                                width: parent.width - 28
                                Repeater {
                                    id: specLines
                                    objectName: "specRows"
                                    model: root.model.specs
                                    Column {
                                        id: specRow
                                        required property string key
                                        required property string value
                                        required property int index
                                        width: specRows.width
                                        Item {
                                            width: parent.width
                                            height: Math.max(specKey.implicitHeight, specValue.implicitHeight) + 22
                                            ZuvoLabel {
                                                id: specKey
                                                anchors.left: parent.left
                                                y: 11
                                                width: (parent.width - 12) * 4 / 9
                                                wrapMode: Text.Wrap
                                                text: specRow.key
                                                style: ZuvoTheme.text.labelMedium.withSize(10.5)
                                                       .withColor(ZuvoTheme.neutral.muted)
                                            }
                                            ZuvoLabel {
                                                id: specValue
                                                anchors.right: parent.right
                                                y: 11
                                                width: (parent.width - 12) * 5 / 9
                                                wrapMode: Text.Wrap
                                                text: specRow.value
                                                style: ZuvoTheme.text.labelMedium.withSize(10.5)
                                                       .withWeight(Font.Bold).withColor(ZuvoTheme.colors.ink)
                                            }
                                        }
                                        Rectangle {
                                            visible: specRow.index < specLines.count - 1
                                            width: parent.width
                                            height: 1
                                            color: ZuvoTheme.neutral.disabledBorder
                                        }
                                    }
                                }
                            }
                        }

                        Column {
                            visible: root.model.description !== ""
                            width: parent.width
                            Item { width: 1; height: 18 }
                            SectionHeader { width: parent.width; title: "دربارهٔ این قطعه" }
                            ExpandableText {
                                objectName: "partDescription"
                                width: parent.width
                                text: root.model.description
                                maxLines: 4
                            }
                        }

                        Column {
                            visible: courseLinks.count > 0
                            width: parent.width
                            Item { width: 1; height: 18 }
                            SectionHeader { width: parent.width; title: "دوره‌های مرتبط" }
                            Repeater {
                                id: courseLinks
                                model: root.model.courses
                                Column {
                                    id: courseRow
                                    required property string slug
                                    required property string title
                                    required property string badge
                                    width: parent.width
                                    ZuvoCard {
                                        objectName: "course:" + courseRow.slug
                                        width: parent.width
                                        tappable: true
                                        radius: 12
                                        padding: 0
                                        semanticLabel: courseRow.title
                                        implicitHeight: courseTitle.implicitHeight + 24
                                        onTapped: root.openCourse(courseRow.slug)
                                        Item {
                                            width: parent.width
                                            height: parent.height
                                            ZuvoLabel {
                                                id: courseTitle
                                                anchors.left: parent.left
                                                anchors.leftMargin: 13
                                                anchors.right: badge.visible ? badge.left : chevron.left
                                                anchors.rightMargin: badge.visible ? 8 : 4
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: courseRow.title
                                                wrapMode: Text.Wrap
                                                maximumLineCount: 2
                                                elide: Text.ElideRight
                                                style: ZuvoTheme.text.bodyMedium.withSize(13)
                                                       .withWeight(Font.Bold).withColor(ZuvoTheme.colors.ink)
                                            }
                                            ZuvoBadge {
                                                id: badge
                                                objectName: "courseBadge"
                                                visible: courseRow.badge !== ""
                                                anchors.right: chevron.left
                                                anchors.rightMargin: 4
                                                anchors.verticalCenter: parent.verticalCenter
                                                label: courseRow.badge === "required" ? "ضروری" : "در پکیج"
                                                statusStyle: courseRow.badge === "required"
                                                             ? ZuvoTheme.colors.tint("warning") : ZuvoTheme.colors.tint("info")
                                            }
                                            ZuvoIcon {
                                                id: chevron
                                                anchors.right: parent.right
                                                anchors.rightMargin: 13
                                                anchors.verticalCenter: parent.verticalCenter
                                                name: "chevron_left"
                                                size: 20
                                                color: ZuvoTheme.neutral.warmMuted
                                            }
                                        }
                                    }
                                    Item { width: 1; height: 9 }
                                }
                            }
                        }
                    }
                }
            }

            PartActionBar {
                id: bar
                objectName: "partActionBar"
                visible: root.model.hasPart
                anchors.bottom: parent.bottom
                width: parent.width
                height: visible ? implicitHeight : 0
                model: root.model
            }
        }
    }
}
