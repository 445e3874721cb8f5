pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The delivery address and the shipping method: side by side (3 : 2), or stacked.
Item {
    id: root

    signal selectAddress(real id)
    signal removeAddress(real id)
    signal editAddress(real id)
    signal addAddress()
    signal selectShipping(string code)

    // The checkout's AddressRow and ShippingRow models.
    required property RowList addressRows
    required property RowList shippingRows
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
            visible: addressRepeater.count === 0
            text: "هنوز نشانی ثبت نکرده‌اید"
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
        }
        Repeater {
            id: addressRepeater
            model: root.addressRows
            Item {
                id: row
                required property real addressId
                required property string name
                required property string where
                required property string line
                required property string phone
                required property bool isDefault
                required property bool selected
                width: parent.width
                height: Math.max(box.implicitHeight, 44)

                ShellTappable {
                    id: box
                    objectName: "address-" + row.addressId
                    anchors.left: parent.left
                    anchors.right: edit.left
                    anchors.rightMargin: 6
                    implicitHeight: boxFace.implicitHeight
                    height: parent.height
                    radius: 12
                    semanticLabel: row.name + " " + row.where
                    semanticSelected: row.selected
                    onTapped: root.selectAddress(row.addressId)

                    Rectangle {
                        id: boxFace
                        width: box.width
                        implicitHeight: texts.implicitHeight + 24
                        height: box.height
                        radius: 12
                        color: row.selected ? ZuvoTheme.colors.primaryTint : ZuvoTheme.neutral.surface
                        border.width: row.selected ? 1.5 : 1
                        border.color: row.selected ? ZuvoTheme.colors.primary
                                                             : ZuvoTheme.neutral.hairline
                        ZuvoRadioDot {
                            id: dot
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            selected: row.selected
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
                                    text: row.name
                                    style: ZuvoTheme.text.titleSmall
                                }
                                ZuvoBadge {
                                    objectName: "defaultBadge"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: row.isDefault
                                    label: "پیش‌فرض"
                                    statusStyle: ZuvoTheme.colors.tint("info")
                                }
                            }
                            ZuvoLabel {
                                width: parent.width
                                elide: Text.ElideRight
                                text: row.where + "، " + row.line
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
                    tooltip: "ویرایش" + " " + row.name
                    onClicked: root.editAddress(row.addressId)
                }
                ZuvoIconButton {
                    id: remove
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "delete_outline"
                    size: 32
                    color: ZuvoTheme.neutral.danger
                    tooltip: "حذف" + " " + row.name
                    onClicked: root.removeAddress(row.addressId)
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
                required property string code
                required property string title
                required property string estimated
                required property string price
                required property bool isFree
                required property bool selected
                objectName: "shipping-" + code
                width: parent.width
                height: 58
                radius: 12
                semanticLabel: title
                onTapped: root.selectShipping(method.code)

                Rectangle {
                    width: method.width
                    height: method.height
                    radius: 12
                    color: method.selected ? ZuvoTheme.colors.primaryTint : ZuvoTheme.neutral.surface
                    border.width: method.selected ? 1.5 : 1
                    border.color: method.selected ? ZuvoTheme.colors.primary
                                                            : ZuvoTheme.neutral.hairline
                    ZuvoRadioDot {
                        id: shipDot
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        selected: method.selected
                    }
                    Column {
                        anchors.left: shipDot.right
                        anchors.leftMargin: 10
                        anchors.right: priceLabel.left
                        anchors.verticalCenter: parent.verticalCenter
                        ZuvoLabel {
                            width: parent.width
                            elide: Text.ElideRight
                            text: method.title
                            style: ZuvoTheme.text.titleSmall
                        }
                        ZuvoLabel {
                            objectName: "shippingEstimate"
                            width: parent.width
                            text: method.estimated
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                    ZuvoLabel {
                        id: priceLabel
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: method.isFree ? "رایگان" : method.price
                        style: method.isFree
                               ? ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.tint("success").foreground)
                               : ZuvoTheme.text.titleSmall
                    }
                }
            }
        }
    }
}
