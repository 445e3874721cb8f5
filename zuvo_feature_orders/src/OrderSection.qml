pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// A card with its title in bold ink above the content.
Item {
    id: root

    property string title
    property real spacing: 12
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 36

    ZuvoCard {
        anchors.fill: parent
    }
    Column {
        id: column
        x: 18
        y: 18
        width: root.width - 36
        spacing: root.spacing

        ZuvoLabel {
            width: parent.width
            text: root.title
            style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
        }
    }
}
