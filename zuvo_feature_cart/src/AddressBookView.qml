pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Cart

// The address book for one state: the rows, a failed removal's message and the add button;
// a pull past the top, or the refresh action, loads the list again.
Item {
    id: root

    signal back()
    signal signIn()
    signal refresh()
    signal add()
    signal edit(real id)
    signal remove(real id)

    property addressBookStatus status
    // The saved addresses (AddressRow rows).
    required property RowList rows
    property zuvoFailure failure

    Item {
        id: topBar
        width: parent.width
        height: 64
        ZuvoIconButton {
            id: backButton
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_forward"
            tooltip: "بازگشت"
            color: ZuvoTheme.colors.ink
            onClicked: root.back()
        }
        ZuvoLabel {
            objectName: "bookTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "نشانی‌های من"
            style: ZuvoTheme.text.titleLarge
        }
        ZuvoIconButton {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.status.isLoading
            icon: "refresh"
            tooltip: "به‌روزرسانی"
            color: ZuvoTheme.neutral.muted
            onClicked: root.refresh()
        }
    }

    Item {
        id: body
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ZuvoSpinner {
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: root.status.isLoading
        }

        RefreshableMessage {
            anchors.fill: parent
            visible: !root.status.isLoading && root.status.hasFailure
            onDragEnded: if (contentY < -60) root.refresh()
            Item {
                width: Math.min(520, body.width - 48)
                height: root.status.signedOut ? signInPanel.implicitHeight
                                                   : failurePanel.implicitHeight
                EmptyState {
                    id: signInPanel
                    objectName: "bookSignIn"
                    width: parent.width
                    visible: root.status.signedOut
                    icon: "location_on"
                    title: "برای مدیریت نشانی‌ها وارد شوید"
                    actionLabel: "ورود"
                    onActionTriggered: root.signIn()
                }
                FailureView {
                    id: failurePanel
                    width: parent.width
                    visible: !root.status.signedOut
                    failure: root.failure
                    retry: true
                    onRetried: root.refresh()
                }
            }
        }

        Flickable {
            id: list
            anchors.fill: parent
            visible: !root.status.isLoading && !root.status.hasFailure
            contentWidth: width
            contentHeight: rows.implicitHeight + 48
            boundsBehavior: Flickable.DragAndOvershootBounds
            onDragEnded: if (contentY < -60) root.refresh()

            Column {
                id: rows
                x: (list.width - width) / 2
                y: 8
                width: Math.min(760, list.width - 48)
                spacing: 12

                ZuvoLabel {
                    width: parent.width
                    visible: root.status.isEmpty
                    horizontalAlignment: Text.AlignHCenter
                    text: "هنوز نشانی ثبت نکرده‌اید"
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
                }
                Repeater {
                    model: root.rows
                    ZuvoCard {
                        id: card
                        required property real addressId
                        required property string name
                        required property string where
                        required property string line
                        required property string phone
                        required property bool isDefault
                        objectName: "bookRow-" + addressId
                        width: rows.width
                        height: texts.implicitHeight + 2 * padding
                        padding: 16
                        Column {
                            id: texts
                            anchors.left: parent.left
                            width: card.width - 2 * card.padding - 90
                            spacing: 4
                            Row {
                                anchors.left: parent.left
                                spacing: 8
                                ZuvoLabel {
                                    text: card.name
                                    style: ZuvoTheme.text.titleSmall
                                }
                                ZuvoBadge {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: card.isDefault
                                    label: "پیش‌فرض"
                                    statusStyle: ZuvoTheme.colors.tint("info")
                                }
                            }
                            ZuvoLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: card.where + "، " + card.line
                                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
                            }
                            PersianLtrText {
                                objectName: "bookPhone"
                                // Not mirrored itself: the right edge is the start here.
                                anchors.right: parent.right
                                text: PersianDigits.fa(card.phone)
                                color: ZuvoTheme.neutral.muted
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            ZuvoIconButton {
                                icon: "edit"
                                size: 34
                                tooltip: "ویرایش" + " " + card.name
                                onClicked: root.edit(card.addressId)
                            }
                            ZuvoIconButton {
                                icon: "delete_outline"
                                size: 34
                                color: ZuvoTheme.neutral.danger
                                tooltip: "حذف" + " " + card.name
                                onClicked: root.remove(card.addressId)
                            }
                        }
                    }
                }
                ZuvoLabel {
                    objectName: "bookActionFailure"
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.status.actionMessage
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.danger)
                }
                ZuvoButton {
                    objectName: "bookAdd"
                    width: parent.width
                    expand: true
                    variant: ZuvoButton.Outlined
                    icon: "add"
                    label: "افزودن نشانی"
                    onClicked: root.add()
                }
            }
        }
    }
}
