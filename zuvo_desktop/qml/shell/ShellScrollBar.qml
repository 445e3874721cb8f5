import QtQuick
import QtQuick.Controls

// The pages' scroll bar: 4 thick, 3 off the edge, darker under the pointer.
ScrollBar {
    id: bar
    padding: 3
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 8
        color: bar.hovered || bar.pressed ? "#7F7C75" : "#8F8B83"
        opacity: bar.policy === ScrollBar.AlwaysOn || bar.size < 1.0 ? 1 : 0
    }
    background: Item {}
}
