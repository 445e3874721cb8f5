pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The palette choice as a tab of the profile page: the cards flow in rows.
Column {
    id: root

    signal chosen(int index)

    property int currentIndex: 0
    property bool storedOnAccount: false

    spacing: 12

    ZuvoLabel {
        width: parent.width
        text: "رنگ‌بندی برنامه را انتخاب کنید"
        style: ZuvoTheme.text.titleSmall
    }
    Flow {
        width: parent.width
        spacing: 12
        Repeater {
            model: ZuvoTheme.palettes
            PaletteCard {
                required property zuvoPalette modelData
                required property int index
                objectName: "tabPaletteCard" + index
                width: 268
                palette: modelData
                current: index === root.currentIndex
                onActivated: root.chosen(index)
            }
        }
    }
    ZuvoLabel {
        objectName: "appearanceTabNote"
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.storedOnAccount
              ? "این انتخاب روی حساب کاربری شما ذخیره می‌شود و روی دستگاه‌های دیگر هم اعمال می‌شود"
              : "این انتخاب روی همین دستگاه ذخیره می‌شود"
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
}
