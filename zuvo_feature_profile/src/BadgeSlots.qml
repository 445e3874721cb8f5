pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// Badges in rows of `slots` equal shares, each row as tall as its tallest tile; with fewer
// badges than slots the rest of the row stays empty. The tile delegate takes its share with
// `Layout.fillWidth`, `Layout.preferredWidth: 1` and `Layout.fillHeight`.
GridLayout {
    id: root

    property int slots: 3
    property real spacing: 0
    property alias model: tiles.model
    property alias tile: tiles.delegate
    readonly property alias count: tiles.count

    columns: slots
    columnSpacing: spacing
    rowSpacing: spacing

    Repeater {
        id: tiles
    }
    // Keeps the columns of a short first row at their share.
    Repeater {
        model: Math.max(0, root.slots - tiles.count)
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
