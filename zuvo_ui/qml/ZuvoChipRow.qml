import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Filter chips on one line that scroll sideways when they do not fit; the selected chip is
// navy. An index outside `labels` selects none; `enabled: false` makes every chip inert.
Flickable {
    id: root

    signal selected(int index)

    property var labels: []
    property int selectedIndex: -1
    property real padding: 0

    implicitHeight: 44
    implicitWidth: row.implicitWidth + 2 * padding
    contentWidth: Math.max(width, row.implicitWidth + 2 * padding)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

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
            model: root.labels
            delegate: Pressable {
                id: chip
                required property int index
                required property string modelData
                readonly property bool isSelected: index === root.selectedIndex
                objectName: "chip" + index
                anchors.verticalCenter: parent.verticalCenter
                enforceMinSize: true
                radius: 18
                semanticLabel: modelData
                Accessible.selectable: true
                Accessible.selected: isSelected
                onActivated: root.selected(index)

                ZuvoFill {
                    implicitWidth: text.implicitWidth + 28
                    implicitHeight: text.implicitHeight + 14
                    radius: 18
                    color: chip.isSelected ? ZuvoTheme.colors.navy : "white"
                    borderColor: ZuvoTheme.neutral.hairline
                    borderWidth: chip.isSelected ? 0 : 1
                    ZuvoLabel {
                        id: text
                        anchors.centerIn: parent
                        text: chip.modelData
                        style: chip.isSelected
                               ? ZuvoTheme.text.labelLarge.withWeight(700).withColor("white")
                               : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
