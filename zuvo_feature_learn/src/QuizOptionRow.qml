pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One option of a question on the paper: its mark, its text and, for the first nine options
// of the desktop paper, the digit that picks it. A tap, Return or Space picks it. (Not a
// Pressable: a paper's worth of them leaves the QML engine's capture pool behind under ASan.)
Item {
    signal activated()
    id: row

    required property string body
    required property bool chosen
    property bool multiple: false
    // 1 to 9, or 0 for none.
    property int shortcut: 0

    implicitHeight: box.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: body
    Accessible.focusable: true
    Accessible.onPressAction: row.activated()
    Keys.onPressed: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                    || event.key === Qt.Key_Space)) {
            event.accepted = true;
            row.activated();
        }
    }

    ZuvoFocusRing {
        anchors.fill: box
        focused: row.activeFocus
        radius: 10
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activated()
    }

    Rectangle {
        id: box
        width: row.width
        implicitHeight: Math.max(44, text.implicitHeight + 20)
        radius: 10
        color: row.chosen ? ZuvoTheme.colors.primarySoft : ZuvoTheme.neutral.page
        border.width: 1
        border.color: row.chosen ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.hairline

        Item {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20

            ZuvoRadioDot {
                anchors.centerIn: parent
                visible: !row.multiple
                selected: row.chosen
            }
            Rectangle {
                objectName: "checkBox"
                anchors.centerIn: parent
                visible: row.multiple
                width: 18
                height: 18
                radius: 4
                color: row.chosen ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.surface
                border.width: row.chosen ? 0 : 1.5
                border.color: ZuvoTheme.neutral.starEmpty

                ZuvoIcon {
                    anchors.centerIn: parent
                    visible: row.chosen
                    name: "check"
                    size: 14
                    color: ZuvoTheme.neutral.inverseInk
                }
            }
        }
        ZuvoLabel {
            id: text
            anchors.left: mark.right
            anchors.leftMargin: 10
            anchors.right: key.visible ? key.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: row.body
            style: ZuvoTheme.text.bodyMedium
        }
        Rectangle {
            id: key
            objectName: "shortcut"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: row.shortcut > 0
            width: 22
            height: 22
            radius: 6
            color: ZuvoTheme.neutral.surface
            border.width: 1
            border.color: ZuvoTheme.neutral.hairline
            Accessible.ignored: true

            ZuvoLabel {
                anchors.centerIn: parent
                text: Fa.digits(row.shortcut)
                style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
            }
        }
    }
}
