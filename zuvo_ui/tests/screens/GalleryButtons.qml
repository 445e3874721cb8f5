pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Buttons in every look, size and state; icon buttons.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    readonly property var variants: [
        { value: ZuvoButton.Primary, name: "اصلی" },
        { value: ZuvoButton.Outlined, name: "خط‌دار" },
        { value: ZuvoButton.Filled, name: "پر" },
        { value: ZuvoButton.Text, name: "متنی" }
    ]
    readonly property var states: [
        { size: ZuvoButton.Regular, busy: false, enabled: true, note: "عادی" },
        { size: ZuvoButton.Regular, busy: true, enabled: true, note: "در حال انجام" },
        { size: ZuvoButton.Regular, busy: false, enabled: false, note: "غیرفعال" },
        { size: ZuvoButton.Compact, busy: false, enabled: true, note: "فشرده" },
        { size: ZuvoButton.Compact, busy: true, enabled: true, note: "فشرده، در حال انجام" },
        { size: ZuvoButton.Compact, busy: false, enabled: false, note: "فشرده، غیرفعال" }
    ]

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
                model: page.states
                delegate: ZuvoLabel {
                    required property var modelData
                    width: 170
                    text: modelData.note
                    style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
        Repeater {
            model: page.variants
            delegate: Row {
                id: variantRow
                required property var modelData
                anchors.left: parent.left
                spacing: 16
                ZuvoLabel {
                    width: 90
                    anchors.verticalCenter: parent.verticalCenter
                    text: variantRow.modelData.name
                    style: ZuvoTheme.text.titleSmall
                }
                Repeater {
                    model: page.states
                    delegate: Item {
                        id: cell
                        required property var modelData
                        width: 170
                        height: 44
                        ZuvoButton {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            label: "ثبت‌نام"
                            variant: variantRow.modelData.value
                            size: cell.modelData.size
                            busy: cell.modelData.busy
                            enabled: cell.modelData.enabled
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
