pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQml
import Zuvo.Tokens
import Zuvo.Ui

// A right-click menu over its content, opened at the pointer on release with its first
// entry focused (right to left, it grows leftwards from the pointer); with no actions it is
// the content alone.
Item {
    id: root
    property list<ContextMenuAction> actions
    default property alias content: body.data
    readonly property alias menu: menu

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    function openAt(x, y) {
        if (actions.length === 0)
            return;
        menu.popup(root, root.LayoutMirroring.enabled ? x - menu.implicitWidth : x, y);
    }

    Item {
        id: body
        anchors.fill: parent
    }

    TapHandler {
        enabled: root.actions.length > 0
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.openAt(eventPoint.position.x, eventPoint.position.y)
    }

    ZuvoMenu {
        id: menu
        onOpened: {
            currentIndex = 0;
            if (count > 0)
                itemAt(0).forceActiveFocus(Qt.PopupFocusReason);
        }
        Instantiator {
            model: root.actions
            delegate: ZuvoMenuItem {
                id: entry
                required property ContextMenuAction modelData
                text: modelData.label
                contentItem: Row {
                    spacing: 8
                    ZuvoIcon {
                        name: entry.modelData.icon
                        size: 16
                        color: ZuvoTheme.colors.info
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZuvoLabel {
                        text: entry.modelData.label
                        style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(500)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                onTriggered: modelData.selected()
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
