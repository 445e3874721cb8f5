pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Latin fragments, relative times and expandable text inside Persian text.
Rectangle {
    id: page
    property date posted
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 18

        Heading { text: "متن لاتین در میان فارسی" }
        Row {
            anchors.left: parent.left
            spacing: 10
            ZuvoLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "کد سفارش:"
            }
            PersianLtrText {
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                text: "AB-12"
            }
        }
        Row {
            anchors.left: parent.left
            spacing: 10
            ZuvoLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "نشانی:"
            }
            PersianLtrText {
                anchors.verticalCenter: parent.verticalCenter
                text: "https://zuvo.example/courses/12"
            }
        }

        Heading { text: "زمان نسبی" }
        Row {
            anchors.left: parent.left
            spacing: 10
            ZuvoLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "آخرین به‌روزرسانی:"
            }
            PersianRelativeTime {
                anchors.verticalCenter: parent.verticalCenter
                date: page.posted
            }
        }

        Heading { text: "متن بلند" }
        ExpandableText {
            objectName: "expandable"
            width: 520
            anchors.left: parent.left
            text: "در این دوره الفبای فارسی را از نخستین حرف تا آخرین حرف می‌آموزید و با شکل‌های گوناگون هر حرف در آغاز، میان و پایان واژه آشنا می‌شوید. "
                  + "هر درس با تمرین‌های شنیداری و نوشتاری همراه است تا تلفظ درست و خوش‌خطی را هم‌زمان تمرین کنید. "
                  + "در پایان هر فصل آزمونی کوتاه دارید که پیشرفت شما را می‌سنجد و نقاط ضعف را نشان می‌دهد. "
                  + "پس از گذراندن همهٔ فصل‌ها می‌توانید متن‌های ساده را بخوانید، جمله‌های کوتاه بنویسید و گواهی پایان دوره را دریافت کنید. "
                  + "پشتیبانی دوره در تمام مدت پاسخ‌گوی پرسش‌های شماست."
        }
    }
}
