pragma ComponentBehavior: Bound

import QtQuick

// Pills on one line that scroll sideways when they do not fit, the first at the start edge:
// the frame of TabStrip and ZuvoChipRow, which give it their pill as `delegate` (made with
// `index` and `modelData` for each of `labels`). An index outside `labels` selects none.
Flickable {
    id: root

    signal selected(int index)

    property list<string> labels
    property int selectedIndex: -1
    property real padding: 0
    // The pill of one label.
    property alias delegate: repeater.delegate

    implicitHeight: 44
    implicitWidth: row.implicitWidth + 2 * padding
    contentWidth: Math.max(width, row.implicitWidth + 2 * padding)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    // Only a row that scrolls cuts at its edges: where the pills fit, the focus ring of the
    // first and the last shows whole.
    clip: contentWidth > width

    // In the right-to-left layout the row starts at the right end of the content.
    readonly property bool _mirrored: probe.effectiveHorizontalAlignment === Text.AlignRight
    function _toStart() {
        contentX = _mirrored ? Math.max(0, contentWidth - width) : 0;
    }
    onContentWidthChanged: _toStart()
    onWidthChanged: _toStart()
    on_MirroredChanged: _toStart()

    Text {
        id: probe
        visible: false
        horizontalAlignment: Text.AlignLeft
    }

    Row {
        id: row
        x: root._mirrored ? root.contentWidth - root.padding - width : root.padding
        height: root.height
        spacing: 8
        Repeater {
            id: repeater
            model: root.labels
        }
    }
}
