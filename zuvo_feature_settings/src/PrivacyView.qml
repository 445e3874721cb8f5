pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

SettingsPage {
    id: root

    signal changed(bool value)

    property bool analyticsOn: true
    property bool synced: false
    property string offSinceText

    title: "حریم خصوصی"

    Column {
        width: parent.width
        spacing: 14

        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "برای اینکه بفهمیم کدام درس‌ها کمک می‌کنند و کجای برنامه گیج‌کننده است، رویدادهای استفاده را جمع می‌کنیم: صفحه‌هایی که باز می‌کنید، دوره‌هایی که می‌بینید، عبارتی که در برنامه جست‌وجو می‌کنید یا کد تخفیفی که وارد می‌کنید، و مسیری که تا پرداخت طی می‌کنید."
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
        }
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "نام، شمارهٔ موبایل، نشانی و متن تیکت‌ها و دیدگاه‌هایی که می‌نویسید فرستاده نمی‌شود. داده‌ها روی سرور خودمان می‌مانند، به هیچ سرویس تبلیغاتی داده نمی‌شوند و برنامه هیچ ابزار تحلیل بیرونی ندارد."
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
        }
        Item {
            width: parent.width
            height: switchRow.height + 28
            ZuvoCard {
                anchors.fill: parent
            }
            Item {
                id: switchRow
                x: 14
                y: 14
                width: parent.width - 28
                height: Math.max(texts.height, toggle.height)
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: toggle.left
                    anchors.rightMargin: 12
                    spacing: 4
                    ZuvoLabel {
                        width: parent.width
                        text: "آمار استفاده"
                        style: ZuvoTheme.text.titleSmall
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "با خاموش کردن آن، رویدادهای استفاده دیگر ثبت و ارسال نمی‌شوند؛ جز مواردی که پایین‌تر آمده است."
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        objectName: "offSince"
                        width: parent.width
                        visible: !root.analyticsOn && root.offSinceText !== ""
                        text: root.offSinceText
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.primaryDeep)
                    }
                }
                ZuvoToggle {
                    id: toggle
                    objectName: "analyticsToggle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.analyticsOn
                    label: "آمار استفاده"
                    onToggled: (v) => root.changed(v)
                }
            }
        }
        ZuvoLabel {
            objectName: "privacyNote"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.synced ? "این انتخاب روی حساب شما ذخیره می‌شود و روی همهٔ دستگاه‌ها اعمال می‌شود."
                              : "این انتخاب فعلاً فقط روی همین دستگاه ذخیره شده است."
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
        SectionHeader {
            width: parent.width
            title: "این‌ها همیشه ارسال می‌شوند"
            subtitle: "بدون این‌ها نمی‌توانیم سرویس را سرِپا نگه داریم یا به «پول کم شد ولی سفارش ثبت نشد» جواب بدهیم."
        }
        ZuvoCard {
            id: always
            width: parent.width
            height: alwaysRows.height + 28
            Column {
                id: alwaysRows
                width: always.width - 28
                spacing: 12
                Repeater {
                    model: ListModel {
                        ListElement {
                            title: "گزارش خطا"
                            detail: "تا بدانیم برنامه کجا خراب شده است"
                        }
                        ListElement {
                            title: "نتیجهٔ پرداخت"
                            detail: "تا اگر پولی کم شد و سفارشی ثبت نشد، پیدایش کنیم"
                        }
                    }
                    Item {
                        id: alwaysRow
                        required property string title
                        required property string detail
                        width: alwaysRows.width
                        height: rowTexts.height
                        ZuvoIcon {
                            id: lock
                            anchors.left: parent.left
                            name: "lock"
                            size: 16
                            color: ZuvoTheme.neutral.muted
                        }
                        Column {
                            id: rowTexts
                            anchors.left: lock.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            ZuvoLabel {
                                width: parent.width
                                text: alwaysRow.title
                                style: ZuvoTheme.text.titleSmall
                            }
                            ZuvoLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: alwaysRow.detail
                                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                    }
                }
            }
        }
    }
}
