pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A chip row that overflows 600 px and a tab strip.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 22

        ZuvoLabel {
            width: parent.width
            text: "ردیف برچسب‌ها (۶۰۰ پیکسل)"
            style: ZuvoTheme.text.headlineSmall
        }
        Item {
            width: parent.width
            height: 44
            ZuvoChipRow {
            objectName: "chips"
            anchors.left: parent.left
            width: 600
            height: 44
            selectedIndex: 0
            labels: ["همه", "الفبا", "مکالمه", "دستور زبان", "واژگان", "ادبیات", "شعر کلاسیک", "خوشنویسی", "تلفظ"]
            }
        }
        ZuvoLabel {
            width: parent.width
            text: "زبانه‌ها"
            style: ZuvoTheme.text.headlineSmall
        }
        TabStrip {
            anchors.left: parent.left
            width: parent.width
            selectedIndex: 1
            labels: ["درباره دوره", "سرفصل‌ها", "نظرات", "مدرس"]
        }
    }
}
