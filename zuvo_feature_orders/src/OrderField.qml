pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// A grey label with its value in ink at the end.
RowLayout {
    id: root

    property string label
    property string value

    spacing: 12

    ZuvoLabel {
        Layout.alignment: Qt.AlignTop
        text: root.label
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
    ZuvoLabel {
        objectName: "fieldValue"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        text: root.value
        style: ZuvoTheme.text.labelLarge
    }
}
