pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Filter chips on one line that scroll sideways when they do not fit; the selected chip is
// navy. An index outside `labels` selects none; `enabled: false` makes every chip inert.
PillRow {
    id: root

    delegate: Pressable {
        id: chip
        required property int index
        required property string modelData
        readonly property bool isSelected: index === root.selectedIndex
        objectName: "chip" + index
        // A pill on its way out reads a null parent.
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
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
            color: chip.isSelected ? ZuvoTheme.colors.navy : ZuvoTheme.neutral.surface
            borderColor: ZuvoTheme.neutral.hairline
            borderWidth: chip.isSelected ? 0 : 1
            ZuvoLabel {
                id: text
                anchors.centerIn: parent
                text: chip.modelData
                style: chip.isSelected
                       ? ZuvoTheme.text.labelLarge.withWeight(700).withColor(ZuvoTheme.neutral.inverseInk)
                       : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
