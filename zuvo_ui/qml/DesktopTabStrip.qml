pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The underlined tabs of the detail screens; scrolls sideways when they do not fit.
Item {
    id: root
    signal selectedTab(int index)
    property list<string> tabs
    property int selected: -1

    implicitHeight: strip.contentHeight + 1

    Flickable {
        id: strip
        anchors.left: parent.left
        anchors.right: parent.right
        height: row.implicitHeight
        contentWidth: Math.max(row.implicitWidth, width)
        contentHeight: row.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // A Flickable's content does not mirror: right to left, the tabs start at the right edge
        // and an overflowing strip opens scrolled to them.
        readonly property bool mirrored: row.LayoutMirroring.enabled
        function toReadingEdge() {
            contentX = mirrored ? contentWidth - width : 0
        }
        onContentWidthChanged: toReadingEdge()
        onWidthChanged: toReadingEdge()

        Row {
            id: row
            x: strip.mirrored ? strip.contentWidth - implicitWidth : 0
            spacing: 26
            Repeater {
                model: root.tabs
                delegate: ShellTappable {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool isSelected: index === root.selected
                    objectName: "tab:" + index
                    radius: 8
                    minSize: 44
                    semanticLabel: modelData
                    semanticRole: Accessible.PageTab
                    semanticSelected: isSelected
                    onTapped: root.selectedTab(index)

                    Item {
                        anchors.fill: parent
                        implicitWidth: text.implicitWidth
                        implicitHeight: text.implicitHeight + 10 + 2.5
                        ZuvoLabel {
                            id: text
                            text: tab.modelData
                            style: ZuvoTheme.text.titleSmall.withSize(14)
                            color: tab.isSelected ? ZuvoTheme.colors.ink
                                   : tab.hovered ? ZuvoTheme.neutral.secondaryText : ZuvoTheme.neutral.muted
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 2.5
                            color: tab.isSelected ? ZuvoTheme.colors.primary : "transparent"
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ZuvoTheme.neutral.rule
    }
}
