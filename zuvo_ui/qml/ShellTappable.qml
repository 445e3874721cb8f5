pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui

// A hover-aware tappable cell: its face (the first child) reads `hovered`; without
// `tappable` it keeps its rest face and ignores the pointer and keys.
Item {
    id: root

    signal tapped()

    property bool tappable: true
    property real radius: 0
    property string semanticLabel: ""
    property string tooltip: ""
    property int minSize: 0
    // What it is to assistive technologies: a button, or a tab (then with its selection).
    property int semanticRole: Accessible.Button
    property bool semanticSelected: false
    default property alias content: pressable.content
    readonly property bool hovered: tappable && pressable.hovered
    readonly property alias pressable: pressable

    implicitWidth: pressable.implicitWidth
    implicitHeight: pressable.implicitHeight
    activeFocusOnTab: false

    Pressable {
        id: pressable
        anchors.fill: parent
        enabled: root.tappable
        minSize: root.minSize
        enforceMinSize: true
        radius: root.radius
        semanticLabel: root.semanticLabel
        Accessible.role: root.tappable ? root.semanticRole : Accessible.StaticText
        Accessible.selectable: root.semanticRole === Accessible.PageTab
        Accessible.selected: root.semanticSelected
        onActivated: root.tapped()
    }

    HoverToolTip {
        host: root
        text: root.tooltip
        hovered: root.hovered
    }
}
