pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The text button in four looks and two sizes, with an optional leading icon, a full-width
// mode and a busy spinner. `enabled: false` is the button without an action: dimmed to 0.45
// and out of the Tab chain. `busy` ignores presses and keys at full strength.
Item {
    id: root

    enum Variant {
        Primary,
        Outlined,
        Filled,
        Text
    }
    enum Size {
        Regular,
        Compact
    }

    signal clicked()

    property string label
    property int variant: ZuvoButton.Primary
    property int size: ZuvoButton.Regular
    // A Material Icons ligature name; none when empty.
    property string icon
    property bool expand: false
    property bool busy: false

    readonly property bool _compact: size === ZuvoButton.Compact
    readonly property zuvoTextStyle _captionStyle: _compact ? ZuvoTheme.text.labelLarge
                                                            : ZuvoTheme.text.titleSmall
    readonly property real _boxHeight: _compact ? 34 : 44
    readonly property real _padding: _compact ? 12 : 18
    readonly property real _radius: _compact ? 10 : 12
    readonly property color foreground: {
        switch (variant) {
        case ZuvoButton.Primary:
            return ZuvoTheme.neutral.onAccent;
        case ZuvoButton.Filled:
            return ZuvoTheme.colors.primaryLight;
        default:
            return ZuvoTheme.colors.primaryDeep;
        }
    }
    readonly property bool glowing: variant === ZuvoButton.Primary && enabled && !busy
    readonly property real _iconSize: Math.round(_captionStyle.size + 2)
    readonly property real _naturalContentWidth: busy ? _captionStyle.size
        : (icon !== "" ? _iconSize + 6 : 0) + Math.ceil(measure.advanceWidth)
    readonly property real _naturalWidth: Math.ceil(_naturalContentWidth) + 2 * _padding

    property zuvoBoxShadow _noShadow
    property zuvoGradient _noGradient

    implicitWidth: Math.max(_naturalWidth, 44)

    TextMetrics {
        id: measure
        font: root._captionStyle.font
        text: root.label
    }
    implicitHeight: Math.max(_boxHeight, 44)
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: false

    Pressable {
        id: pressable
        objectName: "pressable"
        anchors.fill: parent
        enabled: !root.busy
        enforceMinSize: true
        radius: root._radius
        hoverEffect: true
        semanticLabel: root.label
        onActivated: root.clicked()

        ZuvoSurface {
            id: box
            objectName: "box"
            anchors.fill: parent
            implicitWidth: root.expand ? Math.max(root._naturalWidth, root.width)
                                       : root._naturalWidth
            implicitHeight: root._boxHeight
            radius: root._radius
            shadow: root.glowing ? ZuvoTheme.shadows.primaryGlowSm : root._noShadow
            gradient: root.variant === ZuvoButton.Primary ? ZuvoTheme.gradients.primaryAction
                                                           : root._noGradient
            color: root.variant === ZuvoButton.Filled ? ZuvoTheme.colors.navy : "transparent"
            borderColor: ZuvoTheme.colors.primaryTint
            borderWidth: root.variant === ZuvoButton.Outlined ? 1 : 0

            Item {
                anchors.fill: parent
                anchors.leftMargin: root._padding
                anchors.rightMargin: root._padding

                // Made only while busy.
                BoundLoader {
                    anchors.centerIn: parent
                    active: root.busy
                    sourceComponent: ZuvoSpinner {
                        objectName: "spinner"
                        width: root._captionStyle.size
                        height: root._captionStyle.size
                        color: root.foreground
                    }
                }

                Row {
                    id: content
                    anchors.centerIn: parent
                    visible: !root.busy
                    spacing: 6

                    ZuvoIcon {
                        id: glyph
                        visible: root.icon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.icon
                        size: root._iconSize
                        color: root.foreground
                    }
                    ZuvoLabel {
                        id: caption
                        objectName: "caption"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(Math.ceil(measure.advanceWidth), content.parent.width
                                        - (glyph.visible ? glyph.width + content.spacing : 0))
                        text: root.label
                        style: root._captionStyle.withColor(root.foreground)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
