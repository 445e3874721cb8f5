pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQml
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The user card's account menu; `chosen` carries the picked row's action. It opens on its
// first row, Up and Down go round its rows, the highlighted row is tinted, and `closed` comes
// however it closes (a row, Escape, a click outside).
Item {
    id: root
    signal chosen(int action)
    signal closed()
    readonly property alias menu: menu

    // One step round the rows, from the last to the first and back.
    function step(by) {
        if (menu.count > 0)
            menu.currentIndex = (menu.currentIndex + by + menu.count) % menu.count;
    }

    ZuvoMenu {
        id: menu
        objectName: "accountMenu"
        onOpened: {
            currentIndex = 0;
            if (count > 0)
                itemAt(0).forceActiveFocus(Qt.PopupFocusReason);
        }
        onClosed: root.closed()

        Instantiator {
            model: ShellTable.accountMenu
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
            delegate: ZuvoMenuItem {
                id: item
                required property int accountAction
                required property string label
                objectName: "account:" + accountAction
                // Its name to assistive technologies.
                text: label
                height: 48
                Keys.onUpPressed: root.step(-1)
                Keys.onDownPressed: root.step(1)
                onTriggered: root.chosen(accountAction)
            }
        }
    }
}
