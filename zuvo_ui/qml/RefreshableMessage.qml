pragma ComponentBehavior: Bound

import QtQuick

// A message in place of an empty or failed list that can still be pulled down: it always
// drags, even when it fits, and centres the message in at least the space it is given.
Flickable {
    id: root
    default property alias content: centre.data

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
    contentWidth: width
    contentHeight: box.height
    // Content that fits would not drag without this.
    interactive: true

    Item {
        id: box
        width: root.width
        height: Math.max(root.height, centre.height)
        Item {
            id: centre
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
