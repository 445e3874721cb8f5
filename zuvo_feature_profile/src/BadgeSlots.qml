import QtQuick
import QtQuick.Layouts

// A row of equal slots, as tall as the tallest tile; slots past the badges stay empty.
RowLayout {
    id: root

    property int slots: 3
    property var badges: []
    // Made with `badge` set to each badge.
    property Component tile

    Repeater {
        model: root.slots
        Item {
            id: slot
            required property int index
            // Equal shares of the row.
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Layout.preferredHeight: loader.item ? loader.item.implicitHeight : 0
            Loader {
                id: loader
                anchors.fill: parent
                active: slot.index < root.badges.length
                sourceComponent: root.tile
                onLoaded: item.badge = Qt.binding(() => root.badges[slot.index] || ({}))
            }
        }
    }
}
