import QtQuick
import QtQuick.Controls
import QtQml
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The user card's account menu; `chosen` carries the picked row's action.
Item {
    id: root
    signal chosen(int action)
    readonly property alias menu: menu

    Menu {
        id: menu
        objectName: "accountMenu"
        Instantiator {
            model: ShellTable.accountMenu
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
            delegate: MenuItem {
                id: item
                required property var modelData
                objectName: "account:" + modelData.action
                // Its name to assistive technologies.
                text: modelData.label
                height: 48
                contentItem: ZuvoLabel {
                    text: item.text
                    style: ZuvoTheme.text.bodyMedium.withSize(13).withWeight(400)
                    verticalAlignment: Text.AlignVCenter
                }
                onTriggered: root.chosen(modelData.action)
            }
        }
    }
}
