pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The pressable surface in its states, and a staggered list.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    component Card: Pressable {
        id: card
        property string title
        property string note
        width: 220
        height: 96
        radius: 16
        hoverEffect: true
        semanticLabel: title
        ZuvoSurface {
            anchors.fill: parent
            radius: 16
            padding: 16
            color: ZuvoTheme.neutral.surface
            borderColor: ZuvoTheme.neutral.hairline
            borderWidth: 1
            shadow: card.hovered ? ZuvoTheme.shadows.liftHover : ZuvoTheme.shadows.card
            opacity: card.enabled ? 1 : 0.45
            Column {
                width: parent.width
                spacing: 4
                ZuvoLabel {
                    width: parent.width
                    text: card.title
                    style: ZuvoTheme.text.titleSmall
                }
                ZuvoLabel {
                    width: parent.width
                    text: card.note
                    style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 28

        ZuvoLabel {
            width: parent.width
            text: "سطح لمسی"
            style: ZuvoTheme.text.headlineSmall
        }
        Row {
            anchors.left: parent.left
            spacing: 28
            Card {
                title: "عادی"
                note: "آماده برای کلیک"
            }
            Card {
                objectName: "focused"
                title: "فوکوس صفحه‌کلید"
                note: "حلقهٔ ۲ پیکسلی در رنگ اصلی"
            }
            Card {
                objectName: "pressed"
                title: "فشرده"
                note: "مقیاس ۰٫۹۷"
            }
            Card {
                enabled: false
                title: "غیرفعال"
                note: "بدون عمل، بدون دست‌نما"
            }
            Item {
                width: small.width
                height: small.height
                anchors.verticalCenter: parent.verticalCenter
                Pressable {
                    id: small
                    objectName: "small"
                    enforceMinSize: true
                    radius: 10
                    semanticLabel: "علاقه‌مندی"
                    ZuvoIcon {
                        name: "favorite_border"
                        size: 20
                        color: ZuvoTheme.colors.primaryDeep
                    }
                }
                Rectangle {
                    // The 44 × 44 hit area around the 20 px icon.
                    anchors.fill: parent
                    color: "transparent"
                    border.color: ZuvoTheme.neutral.faint
                    border.width: 1
                    radius: 4
                }
            }
        }

        ZuvoLabel {
            width: parent.width
            text: "ورود پلکانی"
            style: ZuvoTheme.text.headlineSmall
        }
        Column {
            anchors.left: parent.left
            spacing: 10
            Repeater {
                model: ["درس اول: الفبا", "درس دوم: سلام و احوال‌پرسی", "درس سوم: اعداد ۱ تا ۱۰"]
                delegate: ZuvoStagger {
                    id: staggered
                    required property int index
                    required property string modelData
                    width: 420
                    height: 52
                    ZuvoSurface {
                        anchors.fill: parent
                        radius: 13
                        padding: 14
                        color: ZuvoTheme.neutral.surface
                        shadow: ZuvoTheme.shadows.card
                        ZuvoLabel {
                            width: parent.width
                            text: staggered.modelData
                            style: ZuvoTheme.text.bodyMedium
                        }
                    }
                }
            }
        }
    }
}
