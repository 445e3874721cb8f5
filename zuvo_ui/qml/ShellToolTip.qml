import QtQuick
import QtQuick.Controls

// The hover tooltip of `host`: its `tooltip` text after `delay` ms of `hovered`. Hosts load it
// on their first hover, so the controls stay off the start-up path.
Item {
    id: root
    required property Item host
    required property int delay

    ToolTip {
        parent: root.host
        text: root.host.tooltip
        delay: root.delay
        visible: root.host.tooltip !== "" && root.host.hovered
    }
}
