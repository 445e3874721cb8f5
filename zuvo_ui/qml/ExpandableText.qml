pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A long text cut to `maxLines` with an ellipsis and a "بیشتر" button that shows the rest.
// It does not collapse again; a text that fits shows no button.
Item {
    id: root
    property string text
    property int maxLines: 4
    property bool expanded: false
    readonly property bool truncated: body.truncated

    implicitHeight: body.implicitHeight + (more.visible ? more.implicitHeight : 0)

    ZuvoLabel {
        id: body
        objectName: "expandableBody"
        width: parent.width
        text: root.text
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 100000 : root.maxLines
        elide: root.expanded ? Text.ElideNone : Text.ElideRight
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
    }
    ZuvoButton {
        id: more
        objectName: "moreButton"
        anchors.left: parent.left
        anchors.top: body.bottom
        visible: body.truncated && !root.expanded
        label: "بیشتر"
        variant: ZuvoButton.Text
        size: ZuvoButton.Compact
        onClicked: root.expanded = true
    }
}
