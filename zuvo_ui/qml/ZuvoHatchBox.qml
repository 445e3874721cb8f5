pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui

// A hatch painted over the whole box, under the content.
Item {
    id: root
    property zuvoHatch hatch: ZuvoHatches.placeholder
    default property alias content: holder.data

    ZuvoHatchPaint {
        anchors.fill: parent
        hatch: root.hatch
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
