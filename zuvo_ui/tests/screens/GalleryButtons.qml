pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Buttons in every look, size and state; icon buttons.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    ListModel {
        id: variantList
        ListElement { value: ZuvoButton.Primary; name: "اصلی" }
        ListElement { value: ZuvoButton.Outlined; name: "خط‌دار" }
        ListElement { value: ZuvoButton.Filled; name: "پر" }
        ListElement { value: ZuvoButton.Text; name: "متنی" }
    }
    ListModel {
        id: stateList
        ListElement { size: ZuvoButton.Regular; busy: false; active: true; note: "عادی" }
        ListElement { size: ZuvoButton.Regular; busy: true; active: true; note: "در حال انجام" }
        ListElement { size: ZuvoButton.Regular; busy: false; active: false; note: "غیرفعال" }
        ListElement { size: ZuvoButton.Compact; busy: false; active: true; note: "فشرده" }
        ListElement { size: ZuvoButton.Compact; busy: true; active: true; note: "فشرده، در حال انجام" }
        ListElement { size: ZuvoButton.Compact; busy: false; active: false; note: "فشرده، غیرفعال" }
    }

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 20

        Heading {
            text: "دکمه‌ها"
        }
        Row {
            anchors.left: parent.left
            spacing: 16
            Item {
                width: 90
                height: 1
            }
            Repeater {
                model: stateList
                delegate: ZuvoLabel {
                    required property string note
                    width: 170
                    text: note
                    style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
        Repeater {
            model: variantList
            delegate: Row {
                id: variantRow
                required property int value
                required property string name
                anchors.left: parent.left
                spacing: 16
                ZuvoLabel {
                    width: 90
                    anchors.verticalCenter: parent.verticalCenter
                    text: variantRow.name
                    style: ZuvoTheme.text.titleSmall
                }
                Repeater {
                    model: stateList
                    delegate: Item {
                        id: cell
                        required property int size
                        required property bool busy
                        required property bool active
                        width: 170
                        height: 44
                        ZuvoButton {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            label: "ثبت‌نام"
                            variant: variantRow.value
                            size: cell.size
                            busy: cell.busy
                            enabled: cell.active
                        }
                    }
                }
            }
        }

        Heading {
            text: "با نماد، تمام‌عرض و متن بلند"
        }
        Row {
            anchors.left: parent.left
            spacing: 16
            ZuvoButton {
                label: "افزودن به سبد"
                icon: "shopping_cart"
            }
            ZuvoButton {
                label: "دانلود درس"
                icon: "download"
                variant: ZuvoButton.Outlined
            }
            ZuvoButton {
                label: "اشتراک‌گذاری"
                icon: "share"
                variant: ZuvoButton.Filled
                size: ZuvoButton.Compact
            }
            ZuvoButton {
                objectName: "long"
                width: 220
                label: "ادامهٔ یادگیری از آخرین درسی که دیده‌اید"
                variant: ZuvoButton.Outlined
            }
        }
        ZuvoButton {
            objectName: "expanded"
            width: parent.width
            expand: true
            label: "پرداخت و تکمیل سفارش"
            icon: "lock"
        }

        Heading {
            text: "دکمه‌های نمادین"
        }
        Row {
            anchors.left: parent.left
            spacing: 16
            ZuvoIconButton {
                icon: "favorite_border"
                tooltip: "علاقه‌مندی"
            }
            ZuvoIconButton {
                icon: "share"
                tooltip: "اشتراک‌گذاری"
                tinted: false
            }
            ZuvoIconButton {
                icon: "delete"
                tooltip: "حذف"
                actionable: false
            }
            ZuvoIconButton {
                icon: "close"
                tooltip: "بستن"
                size: 48
            }
        }
    }
}
