pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// Motion tokens. Pass every duration through respecting(): a binding that calls it follows
// the reduced-motion flag, as the function reads it.
QtObject {
    // var: easing.bezierCurve takes a QVariantList; qmllint 6.4 refuses a list<real> or a
    // list<var> there, though either runs.
    // Cubic Bézier (0.2, 0.7), (0.3, 1.0), for Easing.BezierSpline.
    readonly property var standard: [0.2, 0.7, 0.3, 1.0, 1.0, 1.0]
    // var: as above. Cubic Bézier (0, 0), (0.58, 1).
    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]

    function respecting(ms) {
        return ZuvoTheme.reducedMotion ? 0 : ms;
    }
}
