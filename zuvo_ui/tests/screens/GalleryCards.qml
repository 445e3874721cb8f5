pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Cards and display pieces: cards, badges, avatars, images, hatches, discs, count badges,
// prices, a section header and a thread.
Rectangle {
    id: page
    property string imageUrl
    property string failingUrl
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }
    component Caption: ZuvoLabel {
        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 22

        Heading { text: "کارت‌ها" }
        Row {
            anchors.left: parent.left
            spacing: 24
            Repeater {
                model: ListModel {
                    ListElement { title: "ساده"; note: "سایهٔ card"; shadowRaised: false; liftsOnHover: false }
                    ListElement { title: "برجسته"; note: "سایهٔ cardRaised"; shadowRaised: true; liftsOnHover: false }
                    ListElement { title: "بالا آمده"; note: "زیر نشانگر: ۳ پیکسل بالاتر"; shadowRaised: false; liftsOnHover: true }
                }
                delegate: ZuvoCard {
                    id: card
                    required property string title
                    required property string note
                    required property bool shadowRaised
                    required property bool liftsOnHover
                    objectName: liftsOnHover ? "liftedCard" : ""
                    width: 240
                    height: 92
                    bordered: true
                    raised: shadowRaised
                    tappable: liftsOnHover
                    semanticLabel: title
                    Column {
                        width: parent.width
                        spacing: 4
                        ZuvoLabel {
                            width: parent.width
                            text: card.title
                            style: ZuvoTheme.text.titleSmall
                        }
                        Caption {
                            width: parent.width
                            text: card.note
                        }
                    }
                }
            }
        }

        Heading { text: "نشان‌ها و چهره‌ها" }
        Row {
            anchors.left: parent.left
            spacing: 12
            Repeater {
                model: ListModel {
                    ListElement { word: "success"; caption: "تأیید شده" }
                    ListElement { word: "danger"; caption: "رد شده" }
                    ListElement { word: "warning"; caption: "در انتظار" }
                    ListElement { word: "info"; caption: "در حال بررسی" }
                    ListElement { word: "purple"; caption: "ویژه" }
                    ListElement { word: "other"; caption: "بسته" }
                }
                delegate: ZuvoBadge {
                    id: badge
                    required property string word
                    required property string caption
                    anchors.verticalCenter: parent.verticalCenter
                    label: badge.caption
                    statusStyle: ZuvoTheme.colors.tint(badge.word)
                }
            }
            Item { width: 24; height: 1 }
            ZuvoAvatar { name: "مریم"; size: 40 }
            ZuvoAvatar { name: "  "; size: 40 }
            ZuvoAvatar { name: "𝓐b"; size: 32; anchors.verticalCenter: parent.verticalCenter }
        }

        Heading { text: "تصویرها" }
        Row {
            anchors.left: parent.left
            spacing: 24
            Column {
                spacing: 6
                ZuvoImage {
                    width: 220
                    height: 124
                    radius: 13
                    url: ""
                }
                Caption { anchors.left: parent.left; text: "بدون نشانی" }
            }
            Column {
                spacing: 6
                ZuvoImage {
                    objectName: "failingImage"
                    width: 220
                    height: 124
                    radius: 13
                    url: page.failingUrl
                    overlay: PlayDisc { size: 44 }
                }
                Caption { anchors.left: parent.left; text: "نشانی خراب، با دکمهٔ پخش" }
            }
            Column {
                spacing: 6
                ZuvoImage {
                    objectName: "servedImage"
                    width: 220
                    height: 124
                    radius: 13
                    url: page.imageUrl
                    overlay: PlayDisc { size: 38; accent: true }
                }
                Caption { anchors.left: parent.left; text: "تصویر از سرویس" }
            }
            Column {
                spacing: 6
                MediaPlaceholder {
                    width: 124
                    height: 124
                    radius: 15
                }
                Caption { anchors.left: parent.left; text: "هاشور ۱۲۰°" }
            }
            Column {
                spacing: 6
                MediaPlaceholder {
                    width: 124
                    height: 124
                    radius: 15
                    softHatch: true
                }
                Caption { anchors.left: parent.left; text: "هاشور نرم ۱۲۵°" }
            }
        }

        Heading { text: "دکمه‌های پخش و شمارنده‌ها" }
        Row {
            anchors.left: parent.left
            spacing: 28
            Rectangle {
                width: 320
                height: 104
                radius: 15
                color: ZuvoTheme.colors.navy
                Row {
                    anchors.centerIn: parent
                    spacing: 24
                    PlayDisc { size: 38; anchors.verticalCenter: parent.verticalCenter }
                    PlayDisc { size: 44; anchors.verticalCenter: parent.verticalCenter }
                    PlayDisc { size: 80; accent: true; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Repeater {
                model: [0, 5, 100]
                delegate: Column {
                    id: counted
                    required property int modelData
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    CountBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        count: counted.modelData
                        ZuvoIcon {
                            name: "shopping_cart"
                            size: 26
                            color: ZuvoTheme.colors.primaryDeep
                        }
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "شمار " + Fa.number(counted.modelData)
                    }
                }
            }
            ZuvoCountUp {
                anchors.verticalCenter: parent.verticalCenter
                value: 1234
                style: ZuvoTheme.text.headlineSmall
            }
        }

        Heading { text: "قیمت‌ها" }
        Row {
            anchors.left: parent.left
            spacing: 40
            SalePrice { price: 900000; fullPrice: 1200000 }
            SalePrice { price: 900000; fullPrice: 900000 }
            SalePrice { price: 450000 }
        }

        SectionHeader {
            width: parent.width
            title: "دوره‌های پرطرفدار"
            subtitle: "بر اساس ثبت‌نام این هفته"
            actionLabel: "همه"
        }

        ZuvoCard {
            width: Math.min(parent.width, 620)
            anchors.left: parent.left
            bordered: true
            Column {
                width: parent.width
                spacing: 14
                ThreadEntry {
                    width: parent.width
                    author: "مریم رضایی"
                    body: "فایل تمرین جلسهٔ سوم باز نمی‌شود. لطفاً راهنمایی کنید."
                    time: "۲ ساعت پیش"
                    statusLabel: "پاسخ داده شد"
                    statusStyle: ZuvoTheme.colors.tint("success")
                }
                ThreadEntry {
                    width: parent.width
                    indent: true
                    author: "پشتیبانی زوو"
                    body: "فایل را دوباره بارگذاری کردیم؛ اکنون از بخش منابع درس در دسترس است."
                    time: "۱ ساعت پیش"
                    rating: 4
                }
            }
        }
    }
}
