pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A count badge's pop: up to 1.35 in 40 ms, back to 1 in 80 ms.
SequentialAnimation {
    id: pop
    required property Item badge

    NumberAnimation {
        target: pop.badge
        property: "scale"
        from: 1
        to: 1.35
        duration: 40
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZuvoMotion.standard
    }
    NumberAnimation {
        target: pop.badge
        property: "scale"
        to: 1
        duration: 80
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZuvoMotion.standard
    }
}
