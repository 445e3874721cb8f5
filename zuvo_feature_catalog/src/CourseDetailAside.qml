pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Catalog

// The course page's aside: price, access, the main action and what the course includes.
ZuvoCard {
    id: root

    signal action()
    signal addToCart()

    property courseFace course
    // CourseIncludedLine rows.
    property RowList includes
    property bool writing: false
    readonly property bool ready: course.ready

    radius: 18
    padding: 20
    bordered: true
    raised: true
    implicitHeight: body.implicitHeight + 40

    Column {
        id: body
        width: root.width - 40
        spacing: 14

        Column {
            objectName: "priceBlock"
            visible: root.course.showPrice
            width: parent.width
            spacing: 4
            ZuvoLabel {
                id: fullPrice
                objectName: "asideFullPrice"
                anchors.left: parent.left
                visible: root.course.struck
                text: root.course.fullPrice
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.faint)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.contentWidth
                    height: 1
                    color: ZuvoTheme.neutral.faint
                }
            }
            Row {
                objectName: "asidePriceRow"
                anchors.left: parent.left
                spacing: 6
                ZuvoLabel {
                    id: priceNumber
                    objectName: "asidePrice"
                    text: root.course.price
                    style: ZuvoTheme.text.headlineSmall.withSize(28).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.colors.ink)
                    fontSizeMode: Text.HorizontalFit
                    width: Math.min(implicitWidth, body.width - unit.implicitWidth - 6)
                }
                ZuvoLabel {
                    id: unit
                    anchors.baseline: priceNumber.baseline
                    text: "تومان"
                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }

        Rectangle {
            objectName: "accessChip"
            anchors.left: parent.left
            visible: root.course.access !== ""
            radius: 10
            color: ZuvoTheme.neutral.successBg
            width: accessRow.implicitWidth + 20
            height: accessRow.implicitHeight + 10
            Row {
                id: accessRow
                anchors.centerIn: parent
                spacing: 6
                ZuvoIcon { name: "verified"; size: 16; color: ZuvoTheme.neutral.success; anchors.verticalCenter: parent.verticalCenter }
                ZuvoLabel {
                    objectName: "accessLabel"
                    text: root.course.access
                    style: ZuvoTheme.text.labelMedium.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.success)
                }
            }
        }

        ZuvoButton {
            objectName: "mainAction"
            width: parent.width
            expand: true
            label: root.course.actionLabel
            busy: root.writing
            enabled: !root.writing
            onClicked: root.action()
        }
        ZuvoButton {
            objectName: "addToCart"
            visible: root.course.offersAdd
            width: parent.width
            expand: true
            variant: ZuvoButton.Outlined
            label: "افزودن به سبد"
            enabled: !root.writing
            onClicked: root.addToCart()
        }

        Rectangle {
            visible: root.ready && includedItems.count > 0
            width: parent.width
            height: 1
            color: ZuvoTheme.neutral.hairline
        }
        Repeater {
            id: includedItems
            model: root.ready ? root.includes : null
            delegate: Row {
                id: included
                required property string text
                objectName: "includedItem"
                anchors.left: parent ? parent.left : undefined
                spacing: 8
                ZuvoIcon { name: "check"; size: 16; color: ZuvoTheme.neutral.success; anchors.verticalCenter: parent.verticalCenter }
                ZuvoLabel { text: included.text; style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink) }
            }
        }
    }
}
