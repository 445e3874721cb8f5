pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Text and search fields, toggles, radio dots, steppers and stars.
Rectangle {
    id: page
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

        Heading {
            text: "فیلدهای متنی"
        }
        Row {
            anchors.left: parent.left
            spacing: 24
            ZuvoTextField {
                width: 300
                label: "شماره موبایل"
                hint: "مثلاً ۰۹۱۲۱۲۳۴۵۶۷"
            }
            ZuvoTextField {
                objectName: "focused"
                width: 300
                label: "شماره موبایل"
                text: "0912"
            }
            ZuvoTextField {
                width: 300
                label: "شماره موبایل"
                text: "0912"
                errorText: "شماره موبایل معتبر نیست"
            }
        }
        Row {
            anchors.left: parent.left
            spacing: 24
            ZuvoTextField {
                width: 300
                label: "شماره موبایل"
                latin: true
                text: "09121234567"
            }
            ZuvoTextField {
                width: 300
                label: "شماره موبایل"
                text: "09121234567"
                enabled: false
            }
            ZuvoTextField {
                width: 300
                label: "پیام شما"
                minLines: 3
                maxLines: 3
                text: "سلام، درس سوم برای من باز نمی‌شود.\nلطفاً راهنمایی کنید."
            }
        }

        Heading {
            text: "جستجو"
        }
        ZuvoSearchField {
            anchors.left: parent.left
            width: 420
            hint: "جستجوی دوره‌ها"
            text: "الفبا"
            clearable: true
        }

        Heading {
            text: "کلید، دکمهٔ رادیویی، تعداد و ستاره"
        }
        Row {
            anchors.left: parent.left
            spacing: 28
            Repeater {
                model: ListModel {
                    ListElement { switchedOn: true; active: true; note: "روشن" }
                    ListElement { switchedOn: false; active: true; note: "خاموش" }
                    ListElement { switchedOn: true; active: false; note: "غیرفعال" }
                }
                delegate: Row {
                    id: toggleRow
                    required property bool switchedOn
                    required property bool active
                    required property string note
                    spacing: 8
                    ZuvoToggle {
                        value: toggleRow.switchedOn
                        enabled: toggleRow.active
                        label: toggleRow.note
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: toggleRow.note
                    }
                }
            }
            Row {
                spacing: 8
                ZuvoRadioDot {
                    anchors.verticalCenter: parent.verticalCenter
                    selected: true
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "انتخاب‌شده"
                }
                ZuvoRadioDot {
                    anchors.verticalCenter: parent.verticalCenter
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "انتخاب‌نشده"
                }
            }
        }
        Row {
            anchors.left: parent.left
            spacing: 28
            QtyStepper {
                value: 1
            }
            QtyStepper {
                value: 5
            }
            QtyStepper {
                value: 99
            }
            StarRating {
                anchors.verticalCenter: parent.verticalCenter
                value: 3
                size: 22
            }
            StarRating {
                anchors.verticalCenter: parent.verticalCenter
                value: 4
                size: 22
                editable: true
            }
        }
    }
}
