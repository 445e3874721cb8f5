pragma ComponentBehavior: Bound

import QtQuick

// The hover tooltip of a HoverToolTip's host, in the kit's look: its text after its delay of
// hovering. Hosts load it on their first hover, so it stays off the start-up path.
Item {
    id: root
    required property HoverToolTip owner

    ZuvoToolTip {
        objectName: "tooltip"
        parent: root.owner.host
        text: root.owner.text
        hovered: root.owner.hovered
        delay: root.owner.delay
    }
}
