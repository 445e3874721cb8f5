pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The delivery address and the shipping method: side by side (3 : 2), or stacked.
Item {
    id: root

    signal selectAddress(var id)
    signal removeAddress(var id)
    signal editAddress(var id)
    signal addAddress()
    signal selectShipping(string code)

    property var addressRows: []
    property var shippingRows: []
    property bool stacked: false
    readonly property real _gap: 16
    readonly property real _addressWidth: stacked ? width : (width - _gap) * 3 / 5

    implicitHeight: stacked ? addresses.implicitHeight + _gap + shipping.implicitHeight
                            : Math.max(addresses.implicitHeight, shipping.implicitHeight)

    CheckoutSection {
        id: addresses
        objectName: "addressSection"
        anchors.left: parent.left
        width: root._addressWidth
        height: implicitHeight
        title: "نشانی تحویل"

        ZuvoLabel {
            width: parent.width
            visible: root.addressRows.length === 0
            text: "هنوز نشانی ثبت نکرده‌اید"
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
        }
        Repeater {
            model: root.addressRows
            Item {
                id: row
                required property var modelData
                width: parent.width
                height: Math.max(box.implicitHeight, 44)

                ShellTappable {
                    id: box
                    objectName: "address-" + row.modelData.id
                    anchors.left: parent.left
                    anchors.right: edit.left
                    anchors.rightMargin: 6
                    implicitHeight: boxFace.implicitHeight
                    height: parent.height
                    radius: 12
                    semanticLabel: row.modelData.name + " " + row.modelData.where
                    onTapped: root.selectAddress(row.modelData.id)

                    Rectangle {
                        id: boxFace
                        width: box.width
                        implicitHeight: texts.implicitHeight + 24
                        height: box.height
                        radius: 12
                        color: row.modelData.selected ? ZuvoTheme.colors.primaryTint : "white"
                        border.width: row.modelData.selected ? 1.5 : 1
                        border.color: row.modelData.selected ? ZuvoTheme.colors.primary
                                                             : ZuvoTheme.neutral.hairline
                        ZuvoRadioDot {
                            id: dot
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            selected: row.modelData.selected
                        }
                        Column {
                            id: texts
                            anchors.left: dot.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Row {
                                anchors.left: parent.left
                                spacing: 8
                                ZuvoLabel {
                                    text: row.modelData.name
                                    style: ZuvoTheme.text.titleSmall
                                }
                                ZuvoBadge {
                                    objectName: "defaultBadge"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: row.modelData.isDefault
                                    label: "پیش‌فرض"
                                    statusStyle: ZuvoTheme.colors.tint("info")
                                }
                            }
                            ZuvoLabel {
                                width: parent.width
                                elide: Text.ElideRight
                                text: row.modelData.where + "، " + row.modelData.line
                                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                    }
                }
                ZuvoIconButton {
                    id: edit
                    anchors.right: remove.left
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "edit"
                    size: 32
                    tooltip: "ویرایش" + " " + row.modelData.name
                    onClicked: root.editAddress(row.modelData.id)
                }
                ZuvoIconButton {
                    id: remove
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "delete_outline"
                    size: 32
                    color: ZuvoTheme.neutral.danger
                    tooltip: "حذف" + " " + row.modelData.name
                    onClicked: root.removeAddress(row.modelData.id)
                }
            }
        }
        ZuvoButton {
            objectName: "addAddress"
            width: parent.width
            expand: true
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            icon: "add"
            label: "افزودن نشانی"
            onClicked: root.addAddress()
        }
    }

    CheckoutSection {
        id: shipping
        objectName: "shippingSection"
        anchors.left: root.stacked ? parent.left : addresses.right
        anchors.leftMargin: root.stacked ? 0 : root._gap
        y: root.stacked ? addresses.implicitHeight + root._gap : 0
        width: root.stacked ? root.width : root.width - root._addressWidth - root._gap
        height: implicitHeight
        title: "روش ارسال"

        Repeater {
            model: root.shippingRows
            ShellTappable {
                id: method
                required property var modelData
                objectName: "shipping-" + modelData.code
                width: parent.width
                height: 58
                radius: 12
                semanticLabel: modelData.title
                onTapped: root.selectShipping(modelData.code)

                Rectangle {
                    width: method.width
                    height: method.height
                    radius: 12
                    color: method.modelData.selected ? ZuvoTheme.colors.primaryTint : "white"
                    border.width: method.modelData.selected ? 1.5 : 1
                    border.color: method.modelData.selected ? ZuvoTheme.colors.primary
                                                            : ZuvoTheme.neutral.hairline
                    ZuvoRadioDot {
                        id: shipDot
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        selected: method.modelData.selected
                    }
                    Column {
                        anchors.left: shipDot.right
                        anchors.leftMargin: 10
                        anchors.right: price.left
                        anchors.verticalCenter: parent.verticalCenter
                        ZuvoLabel {
                            width: parent.width
                            elide: Text.ElideRight
                            text: method.modelData.title
                            style: ZuvoTheme.text.titleSmall
                        }
                        ZuvoLabel {
                            objectName: "shippingEstimate"
                            width: parent.width
                            text: method.modelData.estimated
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                    ZuvoLabel {
                        id: price
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: method.modelData.isFree ? "رایگان" : method.modelData.price
                        style: method.modelData.isFree
                               ? ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.tint("success").foreground)
                               : ZuvoTheme.text.titleSmall
                    }
                }
            }
        }
    }
}
