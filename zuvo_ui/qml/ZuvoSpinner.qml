pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// An indeterminate circular spinner: a three-quarter arc with a round-capped stroke, turned
// by the animation clock (it stands still under reduced motion).
Item {
    id: root
    property color color: ZuvoTheme.colors.primary
    property real strokeWidth: 2
    property bool running: visible

    implicitWidth: 16
    implicitHeight: 16

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const r = Math.min(width, height) / 2 - root.strokeWidth / 2;
            ctx.lineWidth = root.strokeWidth;
            ctx.lineCap = "round";
            ctx.strokeStyle = root.color;
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, Math.max(0, r), 0, Math.PI * 1.5);
            ctx.stroke();
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }
    onColorChanged: arc.requestPaint()

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.running && !ZuvoTheme.reducedMotion
    }
}
