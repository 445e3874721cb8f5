pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

SettingsPage {
    id: root

    signal chosen(int index)

    property int currentIndex: 0
    property bool storedOnAccount: false

    title: "تنظیمات ظاهر"

    ZuvoLabel {
        width: parent.width
        text: "رنگ‌بندی برنامه را انتخاب کنید"
        style: ZuvoTheme.text.titleSmall
    }
    Item { width: 1; height: 12 }
    Repeater {
        model: ZuvoTheme.palettes
        Item {
            id: slot
            required property zuvoPalette modelData
            required property int index
            width: parent.width
            height: cardItem.height + 12
            PaletteCard {
                id: cardItem
                objectName: "paletteCard" + slot.index
                width: parent.width
                palette: slot.modelData
                current: slot.index === root.currentIndex
                onActivated: root.chosen(slot.index)
            }
        }
    }
    ZuvoLabel {
        objectName: "appearanceNote"
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.storedOnAccount
              ? "این انتخاب روی حساب کاربری شما ذخیره می‌شود و روی دستگاه‌های دیگر هم اعمال می‌شود"
              : "این انتخاب روی همین دستگاه ذخیره می‌شود"
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
}
