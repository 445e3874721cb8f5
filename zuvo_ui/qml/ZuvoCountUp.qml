import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A whole number that counts up to `value` (from 0 at first, then from the number shown).
// Vazirmatn's Persian digits have one width, so the text does not jitter while counting.
ZuvoLabel {
    id: root
    property int value: 0
    property int duration: 650
    property var format: n => Fa.number(n)
    property real shown: 0

    text: format(Math.round(shown))
    elide: Text.ElideRight
    maximumLineCount: 1

    NumberAnimation {
        id: counting
        target: root
        property: "shown"
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZuvoMotion.standard
    }
    function _countTo(target) {
        counting.stop();
        const duration = ZuvoMotion.respecting(root.duration);
        if (duration <= 0 || shown === target) {
            shown = target;
            return;
        }
        counting.from = shown;
        counting.to = target;
        counting.duration = duration;
        counting.start();
    }
    onValueChanged: _countTo(value)
    Component.onCompleted: _countTo(value)
}
