pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// Fades an item of a list in and lifts it 12 px into place, one item after the other:
// 40 ms more delay per index up to the ninth, then 280 ms on the standard curve.
Item {
    id: root
    property int index: 0
    default property alias content: holder.data

    readonly property int delay: 40 * Math.min(Math.max(index, 0), 8)
    readonly property int duration: ZuvoMotion.respecting(delay + 280)
    property real progress: 0

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        width: root.width
        height: root.height
        readonly property real shown: root.duration === 0 ? 1 : root.progress
        opacity: shown
        y: (1 - shown) * 12
    }

    SequentialAnimation {
        id: entrance
        // A held value rather than a PauseAnimation: a pause alone runs on the wall clock,
        // not on the animation driver.
        NumberAnimation {
            target: root
            property: "progress"
            from: 0
            to: 0
            duration: root.delay
        }
        NumberAnimation {
            target: root
            property: "progress"
            from: 0
            to: 1
            duration: 280
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZuvoMotion.standard
        }
    }

    Component.onCompleted: {
        if (duration === 0)
            progress = 1;
        else
            entrance.start();
    }
}
