pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui

// A picture from the service, covering its box with rounded corners. The placeholder stands
// in while it loads, when it fails and when the address is blank or not http(s); the overlay
// stays centred over either.
Item {
    id: root
    property string url
    property real radius: 0
    property bool softHatch: false
    property Item overlay
    property string semanticLabel

    readonly property bool ready: picture.status === ZuvoNetworkImage.Ready

    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel
    Accessible.ignored: semanticLabel === ""

    onOverlayChanged: _place()
    Component.onCompleted: _place()
    function _place() {
        if (overlay)
            overlay.parent = overlayHolder;
    }

    ZuvoNetworkImage {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        url: root.url
        radius: root.radius
        visible: root.ready
    }
    MediaPlaceholder {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !root.ready
        radius: root.radius
        softHatch: root.softHatch
    }
    Item {
        id: overlayHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
