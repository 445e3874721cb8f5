pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A Pressable's hover brightening (150 ms) and press scale (120 ms), both easing out from
// where they stand; the Pressable makes it on its first hover or press.
QtObject {
    id: motion
    required property Item surface
    required property Item look

    component Glide: NumberAnimation {
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZuvoMotion.easeOut
        function glide(value) {
            stop();
            to = value;
            start();
        }
    }

    readonly property Glide brightness: Glide {
        target: motion.surface
        property: "brightness"
        duration: ZuvoMotion.respecting(150)
    }
    readonly property Glide scale: Glide {
        target: motion.look
        property: "scale"
        duration: ZuvoMotion.respecting(120)
    }
}
