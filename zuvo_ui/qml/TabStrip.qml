pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Pill tabs on one line that scroll sideways when they do not fit; the selected tab takes
// the palette's soft tone over 120 ms. An index outside `labels` selects none;
// `enabled: false` makes every tab inert.
PillRow {
    id: root

    delegate: Pressable {
        id: tab
        required property int index
        required property string modelData
        readonly property bool isSelected: index === root.selectedIndex
        readonly property int duration: ZuvoMotion.respecting(120)
        objectName: "tab" + index
        // A pill on its way out reads a null parent.
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        enforceMinSize: true
        radius: height / 2
        semanticLabel: modelData
        Accessible.role: Accessible.PageTab
        Accessible.selectable: true
        Accessible.selected: isSelected
        onActivated: root.selected(index)

        Rectangle {
            objectName: "pill"
            implicitWidth: text.implicitWidth + 28
            implicitHeight: text.implicitHeight + 16
            radius: height / 2
            color: tab.isSelected ? ZuvoTheme.colors.primarySoft : ZuvoTheme.neutral.surface
            border.width: 1
            border.color: tab.isSelected ? ZuvoTheme.colors.primaryTint
                                         : ZuvoTheme.neutral.hairline
            Behavior on color {
                ColorAnimation {
                    duration: tab.duration
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    duration: tab.duration
                }
            }
            ZuvoLabel {
                id: text
                anchors.centerIn: parent
                text: tab.modelData
                style: tab.isSelected
                       ? ZuvoTheme.text.labelLarge.withWeight(700).withColor(ZuvoTheme.colors.primaryDeep)
                       : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
