pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The surface most screens are built from: a padded, rounded box with a resting shadow. A
// tappable card rises 3 px under the pointer and takes the deeper liftHover shadow instead
// of brightening; a plain one never moves.
Item {
    id: root

    signal tapped()

    default property alias content: body.data
    property bool tappable: false
    property real padding: 14
    property real radius: 16
    property bool raised: false
    property bool bordered: false
    property color borderColor: ZuvoTheme.neutral.hairline
    property color background: ZuvoTheme.neutral.surface
    property zuvoGradient gradient
    property string semanticLabel
    property bool excludeSemantics: false

    readonly property bool hovered: press.hovered
    readonly property bool lifted: tappable && hovered
    readonly property zuvoBoxShadow restingShadow: raised ? ZuvoTheme.shadows.cardRaised
                                                          : ZuvoTheme.shadows.card
    readonly property zuvoBoxShadow shadow: lifted ? ZuvoTheme.shadows.liftHover : restingShadow
    // 0 at rest, 1 lifted; the offset and the shadow follow it.
    property real liftProgress: lifted ? 1 : 0
    readonly property real offset: -3 * liftProgress

    Behavior on liftProgress {
        NumberAnimation {
            duration: ZuvoMotion.respecting(180)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZuvoMotion.standard
        }
    }

    implicitWidth: (body.children.length > 0 ? body.children[0].implicitWidth : 0) + 2 * padding
    implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 2 * padding

    Pressable {
        id: press
        anchors.fill: parent
        enabled: root.tappable
        radius: root.radius
        semanticLabel: root.semanticLabel
        excludeSemantics: root.excludeSemantics
        // A plain card is no control: its content speaks for itself.
        Accessible.ignored: !root.tappable
        onActivated: root.tapped()

        Item {
            id: pressContent
            anchors.fill: parent
        }
    }

    // Inside the pressable only when the card is tappable: a disabled pressable would
    // disable the fields and buttons of a plain card's body too.
    Item {
        objectName: "cardBox"
        parent: root.tappable ? pressContent : root
        width: parent.width
        height: parent.height
        y: root.offset

        ZuvoShadow {
            anchors.fill: parent
            shadow: root.restingShadow
            radius: root.radius
            opacity: 1 - root.liftProgress
        }
        ZuvoShadow {
            anchors.fill: parent
            shadow: ZuvoTheme.shadows.liftHover
            radius: root.radius
            opacity: root.liftProgress
            visible: root.tappable
        }
        ZuvoFill {
            anchors.fill: parent
            color: root.background
            gradient: root.gradient
            borderColor: root.bordered ? root.borderColor : "transparent"
            borderWidth: root.bordered ? 1 : 0
            radius: root.radius
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: root.padding
        }
    }
}
