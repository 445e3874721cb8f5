pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A Latin fragment (an order code, a SKU, a link) inside Persian text: laid out left to
// right and aligned left whatever the surrounding direction, in the Latin-first font.
Item {
    id: root
    property string text
    // The 13 px body style unless given.
    property zuvoTextStyle style: ZuvoTheme.text.bodyMedium
    // The style's colour, or ink, unless given.
    property color color: _style.hasColor ? _style.color : ZuvoTheme.colors.ink
    // Read-only text the learner can select and copy (an order or payment number).
    property bool selectable: false

    readonly property zuvoTextStyle _style: style.latin()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ZuvoLabel {
        id: label
        objectName: "ltrLabel"
        visible: !root.selectable
        width: root.width
        // A left-to-right mark in front, so a code that begins with a neutral or Persian
        // character still runs left to right.
        text: "\u200E" + root.text
        style: root._style
        horizontalAlignment: Text.AlignLeft
        color: root.color
        Accessible.ignored: true
    }
    BoundLoader {
        active: root.selectable
        width: root.width
        fill: true
        sourceComponent: ZuvoSelectableText {
            objectName: "ltrSelectable"
            text: label.text
            style: root._style
            color: label.color
            Accessible.ignored: true
        }
    }
}
