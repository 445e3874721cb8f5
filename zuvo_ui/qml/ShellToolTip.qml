import QtQuick
import QtQuick.Controls

// The hover tooltip of a HoverToolTip's host: its text after its delay of hovering. Hosts load
// it on their first hover, so the controls stay off the start-up path.
Item {
    id: root
    required property HoverToolTip owner

    ToolTip {
        parent: root.owner.host
        text: root.owner.text
        delay: root.owner.delay
        visible: root.owner.text !== "" && root.owner.hovered
    }
}
