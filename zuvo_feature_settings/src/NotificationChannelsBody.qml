pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The intro, the card of channel switches and the two notes, shared by the page and the tab.
Column {
    id: root

    signal toggled(string category, bool value)

    // The switches (NotificationRow rows).
    property RowList rows
    // The tab's rows tint under the mouse.
    property bool hoverRows: false

    spacing: 14

    ZuvoLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: "انتخاب کنید دربارهٔ چه چیزهایی به شما اطلاع بدهیم. "
              + "اعلان‌های مربوط به سفارش، پرداخت و پشتیبانی همیشه فرستاده می‌شوند."
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
    }
    Item {
        width: parent.width
        height: rowColumn.height + 28
        ZuvoCard {
            anchors.fill: parent
        }
        Column {
            id: rowColumn
            x: 14
            y: 14
            width: parent.width - 28
            Repeater {
                model: root.rows
                Column {
                    id: channel
                    required property int index
                    required property string category
                    required property string label
                    required property bool push
                    required property bool optional
                    required property bool saving
                    width: rowColumn.width
                    Rectangle {
                        visible: channel.index > 0
                        width: parent.width
                        height: 1
                        color: ZuvoTheme.neutral.hairline
                    }
                    Item {
                        width: parent.width
                        height: 56
                        HoverTint {
                            anchors.fill: parent
                            radius: 8
                            visible: root.hoverRows
                        }
                        Column {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.rightMargin: 64
                            anchors.verticalCenter: parent.verticalCenter
                            ZuvoLabel {
                                width: parent.width
                                text: channel.label
                                style: ZuvoTheme.text.titleSmall
                            }
                            ZuvoLabel {
                                width: parent.width
                                visible: !channel.optional
                                text: "همیشه فعال"
                                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                        ZuvoToggle {
                            objectName: "toggle-" + channel.category
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            value: channel.push
                            label: channel.label
                            enabled: channel.optional && !channel.saving
                            onToggled: (v) => root.toggled(channel.category, v)
                        }
                    }
                }
            }
        }
    }
    ZuvoLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: "اعلان‌های غیرضروری بین ساعت ۲۲ تا ۸ فرستاده نمی‌شوند."
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
    ZuvoLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: "ارسال اعلان روی این نسخه هنوز فعال نشده است؛ "
              + "این تنظیمات روی حساب شما ذخیره می‌شود و به‌محض فعال‌شدن اعمال می‌شود."
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
}
