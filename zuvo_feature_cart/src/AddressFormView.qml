pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The address sheet's face: the header, the fields of one AddressForm and the save button.
Rectangle {
    id: root

    signal closeRequested()
    signal pickProvince()
    signal pickCity()

    // An AddressForm.
    property AddressForm form
    readonly property addressFormErrors errors: form ? form.errors : _noErrors
    // Every field without a problem, before a form is given.
    property addressFormErrors _noErrors

    implicitHeight: header.height + body.contentHeight + footer.height + 1
    color: ZuvoTheme.neutral.surface
    radius: 20

    Rectangle {
        // Square bottom corners: the sheet meets the window's edge.
        anchors.bottom: parent.bottom
        width: parent.width
        height: 20
        color: ZuvoTheme.neutral.surface
    }

    Item {
        id: header
        width: parent.width
        height: 60
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 4
            radius: 2
            color: ZuvoTheme.neutral.hairline
        }
        ZuvoIconButton {
            id: close
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "close"
            tooltip: "بستن"
            color: ZuvoTheme.neutral.muted
            onClicked: root.closeRequested()
        }
        ZuvoLabel {
            objectName: "formTitle"
            anchors.left: close.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.form ? root.form.title : ""
            style: ZuvoTheme.text.titleMedium
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ZuvoTheme.neutral.hairline
        }
    }

    Flickable {
        id: body
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: fields.implicitHeight + 36
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: fields
            x: 20
            y: 18
            width: body.width - 40
            spacing: 14

            ZuvoLabel {
                width: parent.width
                text: "گیرنده"
                style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.primaryDeep)
            }
            ZuvoTextField {
                objectName: "nameField"
                width: parent.width
                label: "نام گیرنده"
                maxLength: 120
                // Free text keeps the digits as typed; only the phone and postal code fold.
                persianDigits: false
                text: root.form ? root.form.name : ""
                errorText: root.errors.name
                onEdited: (t) => root.form.edit("name", t)
            }
            ZuvoTextField {
                objectName: "phoneField"
                width: parent.width
                label: "شمارهٔ موبایل"
                maxLength: 11
                latin: true
                text: root.form ? root.form.phone : ""
                errorText: root.errors.phone
                onEdited: (t) => root.form.edit("phone", t)
            }
            ZuvoLabel {
                width: parent.width
                text: "نشانی"
                style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.primaryDeep)
            }
            Row {
                width: parent.width
                spacing: 12
                PickerField {
                    objectName: "provinceField"
                    width: (parent.width - 12) / 2
                    label: "استان"
                    value: root.form ? root.form.provinceName : ""
                    enabled: root.form ? root.form.hasProvinces : false
                    errorText: root.errors.province
                    onTapped: root.pickProvince()
                }
                PickerField {
                    objectName: "cityField"
                    width: (parent.width - 12) / 2
                    label: "شهر"
                    value: root.form ? root.form.cityName : ""
                    placeholder: root.form && root.form.hasProvince ? "" : "اول استان"
                    enabled: root.form ? root.form.hasProvince : false
                    errorText: root.errors.city
                    onTapped: root.pickCity()
                }
            }
            ZuvoTextField {
                objectName: "lineField"
                width: parent.width
                label: "نشانی پستی"
                maxLength: 500
                persianDigits: false
                minLines: 2
                maxLines: 3
                text: root.form ? root.form.line : ""
                errorText: root.errors.line
                onEdited: (t) => root.form.edit("line", t)
            }
            ZuvoTextField {
                objectName: "postalField"
                width: parent.width
                label: "کد پستی"
                maxLength: 10
                latin: true
                text: root.form ? root.form.postal : ""
                errorText: root.errors.postal
                onEdited: (t) => root.form.edit("postal", t)
            }
            ShellTappable {
                id: defaultRow
                width: parent.width
                height: 44
                radius: 10
                semanticLabel: "نشانی پیش‌فرض من"
                onTapped: root.form.setDefault(!root.form.isDefault)
                Item {
                    implicitWidth: defaultRow.width
                    implicitHeight: 44
                    ZuvoToggle {
                        id: defaultToggle
                        objectName: "defaultToggle"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        value: root.form ? root.form.isDefault : false
                        label: "نشانی پیش‌فرض من"
                        onToggled: (v) => root.form.setDefault(v)
                    }
                    ZuvoLabel {
                        anchors.left: defaultToggle.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "نشانی پیش‌فرض من"
                    }
                }
            }
            ZuvoLabel {
                objectName: "saveFailure"
                width: parent.width
                visible: text !== ""
                wrapMode: Text.WordWrap
                text: root.form ? root.form.saveMessage : ""
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 76
        ZuvoButton {
            objectName: "saveAddress"
            anchors.centerIn: parent
            width: parent.width - 40
            expand: true
            label: "ذخیره"
            busy: root.form ? root.form.saving : false
            onClicked: root.form.requestSubmit()
        }
    }
}
