pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// Edits the account: name, e-mail and city (province first, then a city by type-ahead); the
// mobile number is shown locked. saved() when the learner saved or confirmed with no change.
Popup {
    id: root

    signal saved()

    // An EditProfileForm; the dialog closes it when it goes.
    property EditProfileForm form: null

    objectName: "editProfileDialog"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    width: Math.min(640, parent ? parent.width - 48 : 640)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 22
    closePolicy: form && form.saving ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: ZuvoTheme.neutral.surface
        radius: 18
    }

    onClosed: if (form) form.close()

    // The name field takes the focus; the focus goes back to what opened the dialog.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: root
        first: nameField.input
    }

    Connections {
        target: root.form
        function onSaved() {
            root.saved();
            root.close();
        }
    }

    // The popup's one child: it takes the child's implicit size.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // The overlay is outside the window's mirrored root.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        ZuvoLabel {
            Layout.fillWidth: true
            text: "ویرایش پروفایل"
            style: ZuvoTheme.text.titleMedium.withSize(16).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        Item { Layout.preferredHeight: 16 }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: fields.implicitHeight
            contentWidth: width
            contentHeight: fields.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: fields
                width: scroller.width
                spacing: 0

                ZuvoTextField {
                    id: nameField
                    objectName: "editName"
                    Layout.fillWidth: true
                    label: "نام و نام خانوادگی"
                    text: root.form ? root.form.name : ""
                    errorText: root.form && root.form.nameError ? "نام را وارد کنید" : ""
                    maxLength: 120
                    persianDigits: false
                    autofocus: true
                    onEdited: (text) => root.form.name = text
                }

                Item { Layout.preferredHeight: 14 }
                // The mobile number is the account's identity: shown, never edited.
                ColumnLayout {
                    objectName: "lockedMobile"
                    Layout.fillWidth: true
                    spacing: 6
                    ZuvoLabel {
                        Layout.fillWidth: true
                        text: "شمارهٔ موبایل"
                        style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(Font.Medium)
                               .withColor(ZuvoTheme.neutral.muted)
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(52, mobileText.implicitHeight + 24)
                        radius: 12
                        color: ZuvoTheme.neutral.fieldDisabled
                        border.width: 1
                        border.color: ZuvoTheme.neutral.hairline
                        PersianLtrText {
                            id: mobileText
                            objectName: "mobileText"
                            // Not mirrored itself: the start edge is named outright.
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            text: root.form ? root.form.mobile : ""
                            style: ZuvoTheme.text.bodyMedium.latin().withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            name: "lock"
                            size: 17
                            color: ZuvoTheme.neutral.muted
                        }
                    }
                    ZuvoLabel {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "شمارهٔ موبایل شناسهٔ حساب است و تغییر آن به تأیید دوبارهٔ پیامکی نیاز دارد."
                        style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Medium)
                               .withColor(ZuvoTheme.neutral.muted)
                    }
                }

                Item { Layout.preferredHeight: 14 }
                ZuvoTextField {
                    objectName: "editEmail"
                    Layout.fillWidth: true
                    label: "ایمیل"
                    text: root.form ? root.form.email : ""
                    maxLength: 255
                    latin: true
                    enabled: !(root.form && root.form.saving)
                    onEdited: (text) => root.form.email = text
                }

                Item { Layout.preferredHeight: 18 }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    // Province: a menu over a field box.
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: provinceBox.implicitHeight
                        ProfileFieldBox {
                            id: provinceBox
                            objectName: "provinceBox"
                            width: parent.width
                            label: "استان"
                            value: root.form ? root.form.provinceName : ""
                            boxEnabled: !!root.form && root.form.provinceNames.length > 0
                            trailingIcon: "expand_more"
                            onTapped: provinceMenu.visible ? provinceMenu.close() : provinceMenu.open()
                        }
                        ZuvoMenu {
                            id: provinceMenu
                            objectName: "provinceMenu"
                            y: provinceBox.height
                            width: provinceBox.width
                            Repeater {
                                model: root.form ? root.form.provinceNames : []
                                ZuvoMenuItem {
                                    required property int index
                                    required property string modelData
                                    text: modelData
                                    font.pixelSize: 13
                                    onTriggered: root.form.chooseProvince(index)
                                }
                            }
                        }
                    }
                    // City: disabled until a province is chosen, then a type-ahead.
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: root.form && root.form.hasProvince ? cityColumn.implicitHeight
                                                                            : cityBox.implicitHeight
                        ProfileFieldBox {
                            id: cityBox
                            objectName: "cityBox"
                            visible: !(root.form && root.form.hasProvince)
                            width: parent.width
                            label: "شهر"
                            placeholder: "اول استان"
                            boxEnabled: false
                        }
                        Column {
                            id: cityColumn
                            visible: !!root.form && root.form.hasProvince
                            width: parent.width
                            spacing: 6
                            ZuvoLabel {
                                width: parent.width
                                text: "شهر"
                                style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(Font.Medium)
                                       .withColor(ZuvoTheme.neutral.muted)
                            }
                            ZuvoSearchField {
                                objectName: "citySearch"
                                width: parent.width
                                hint: "جستجوی شهر"
                                semanticName: "جستجوی شهر"
                                clearable: true
                                text: root.form ? root.form.cityQuery : ""
                                onEdited: (text) => root.form.typeCity(text)
                                onCleared: root.form.clearCity()
                            }
                            ZuvoLabel {
                                objectName: "citySelected"
                                visible: text !== ""
                                width: parent.width
                                text: root.form ? root.form.citySelected : ""
                                style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.neutral.success)
                            }
                            Rectangle {
                                objectName: "cityResults"
                                visible: !!root.form && root.form.citySelected === ""
                                         && root.form.cityResults.length > 0
                                width: parent.width
                                height: Math.min(176, results.contentHeight + 2)
                                radius: 12
                                border.width: 1
                                border.color: ZuvoTheme.neutral.hairline
                                clip: true
                                ListView {
                                    id: results
                                    anchors.fill: parent
                                    anchors.margins: 1
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: root.form ? root.form.cityResults : []
                                    delegate: Pressable {
                                        id: cityRow
                                        required property int index
                                        required property string modelData
                                        objectName: "city-" + index
                                        width: results.width
                                        height: cityName.implicitHeight + 20
                                        radius: 12
                                        semanticLabel: modelData
                                        onActivated: root.form.pickCity(index)
                                        ZuvoLabel {
                                            id: cityName
                                            objectName: "cityName"
                                            anchors.verticalCenter: parent.verticalCenter
                                            x: 12
                                            width: parent.width - 24
                                            text: cityRow.modelData
                                            style: ZuvoTheme.text.bodyMedium.withSize(13)
                                        }
                                    }
                                }
                            }
                            ZuvoLabel {
                                objectName: "noCity"
                                visible: !!root.form && root.form.citySelected === ""
                                         && root.form.cityResults.length === 0 && root.form.searched
                                width: parent.width
                                text: "شهری پیدا نشد"
                                style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                    }
                }

                Item { Layout.preferredHeight: 8 }
                ZuvoLabel {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "اگر استان و شهر را انتخاب نکنید، شهر ثبت‌شدهٔ حساب تغییر نمی‌کند."
                    style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Medium)
                           .withColor(ZuvoTheme.neutral.muted)
                }
                Item {
                    visible: failureText.visible
                    Layout.preferredHeight: 12
                }
                ZuvoLabel {
                    id: failureText
                    objectName: "saveFailure"
                    visible: text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: root.form ? root.form.failure : ""
                    style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.neutral.danger)
                }
            }
        }

        Item { Layout.preferredHeight: 18 }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item { Layout.fillWidth: true }
            ZuvoButton {
                objectName: "editCancel"
                label: "انصراف"
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                enabled: !(root.form && root.form.saving)
                onClicked: root.close()
            }
            ZuvoButton {
                objectName: "editSave"
                label: "ذخیرهٔ تغییرات"
                enabled: !(root.form && root.form.saving)
                busy: !!root.form && root.form.saving
                onClicked: root.form.submit()
            }
        }
    }
}
