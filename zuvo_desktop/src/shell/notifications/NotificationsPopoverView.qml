pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The bell's panel: the notifications by category group, mark-all, and the settings link.
Item {
    id: root

    signal opened(string id)
    signal markAllRequested()
    signal settingsRequested()

    property int unreadCount: 0
    property bool loading: false
    property zuvoFailure failure
    // The notifications by category (NotificationGroupRow rows).
    property RowList groups
    readonly property bool _empty: !groups || groups.count === 0

    implicitWidth: 380
    implicitHeight: Math.min(460, header.height + (loadingLine.visible ? loadingLine.height : 0)
                                  + body.contentHeight + settings.height)
    width: 380
    height: implicitHeight
    // Popups live outside the window's mirrored tree.
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    ZuvoShadow {
        anchors.fill: panel
        shadow: ZuvoTheme.shadows.panel
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 18
        color: ZuvoTheme.neutral.surface
        clip: true

        Item {
            id: header
            objectName: "header"
            width: parent.width
            height: 48

            // Mirrored anchors: the title at the start (right), the button at the end.
            ZuvoLabel {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                text: "اعلان‌ها"
                style: ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(Font.Bold)
            }
            ZuvoButton {
                objectName: "markAll"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                label: "همه را خوانده‌شده کن"
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                enabled: root.unreadCount > 0
                onClicked: root.markAllRequested()
            }
        }

        OverlayLoadingLine {
            id: loadingLine
            objectName: "loadingLine"
            anchors.top: header.bottom
            width: parent.width
            visible: root.loading
        }

        Flickable {
            id: body
            objectName: "body"
            anchors.top: loadingLine.visible ? loadingLine.bottom : header.bottom
            anchors.bottom: settings.top
            width: parent.width
            contentHeight: content.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A row that Tab reaches is scrolled into view.
            readonly property FocusInView _follow: FocusInView {
                flickable: body
            }

            Column {
                id: content
                width: body.width

                EmptyState {
                    objectName: "empty"
                    width: parent.width
                    visible: root._empty && root.failure.isNone && !root.loading
                    compact: true
                    icon: "notifications_empty"
                    title: "اعلانی ندارید"
                }
                FailureView {
                    objectName: "failure"
                    width: parent.width
                    visible: root._empty && !root.failure.isNone
                    compact: true
                    failure: root.failure
                }
                Repeater {
                    model: root.groups
                    Column {
                        id: group
                        required property string heading
                        required property RowList rows
                        required property int index
                        objectName: "group" + index
                        width: content.width
                        leftPadding: 8
                        rightPadding: 8
                        bottomPadding: 4

                        ZuvoLabel {
                            objectName: "heading"
                            width: parent.width - 16
                            topPadding: 8
                            bottomPadding: 2
                            rightPadding: 10
                            text: group.heading
                            style: ZuvoTheme.text.labelSmall.withSize(10.5)
                                       .withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                        }
                        Repeater {
                            model: group.rows
                            NotificationRow {
                                objectName: "row-" + notificationId
                                width: group.width - 16
                                onTapped: root.opened(notificationId)
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: settings
            anchors.bottom: parent.bottom
            width: parent.width
            height: 54

            Rectangle {
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.hairline
            }
            ShellTappable {
                id: settingsLink
                objectName: "settingsLink"
                anchors.fill: parent
                anchors.margins: 6
                radius: 13
                minSize: 44
                semanticLabel: "تنظیمات اعلان‌ها"
                onTapped: root.settingsRequested()

                Rectangle {
                    anchors.fill: parent
                    radius: 13
                    color: settingsLink.hovered ? ZuvoTheme.colors.primarySoft : "transparent"
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        ZuvoIcon {
                            name: "tune"
                            size: 16
                            color: ZuvoTheme.neutral.muted
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ZuvoLabel {
                            text: "تنظیمات اعلان‌ها"
                            anchors.verticalCenter: parent.verticalCenter
                            style: ZuvoTheme.text.labelSmall.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                }
            }
        }
    }
}
