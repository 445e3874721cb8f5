pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The drawn stand-in for a picture: the placeholder gradient under a hatch, with optional
// content centred.
Item {
    id: root
    property real radius: 0
    property bool softHatch: false
    property string semanticLabel
    default property alias content: centre.data

    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel
    Accessible.ignored: semanticLabel === ""

    ZuvoFill {
        anchors.fill: parent
        gradient: ZuvoTheme.gradients.mediaPlaceholder
        radius: root.radius
    }
    ZuvoHatchBox {
        anchors.fill: parent
        hatch: root.softHatch ? ZuvoHatches.soft : ZuvoHatches.placeholder
        Item {
            id: centre
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
