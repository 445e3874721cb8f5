pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A whole number that counts up to `value` (from 0 at first, then from the number shown).
// The font's Persian digits differ in width and Qt 6.4 cannot switch on tabular figures, so a
// number made only of digits and separators is laid out in cells: every digit as wide as the
// widest one, so the text does not jitter while it counts.
Item {
    id: root
    property int value: 0
    property int duration: 650
    property zuvoTextStyle style: ZuvoTheme.text.bodyMedium
    property real shown: 0

    readonly property string text: Fa.number(Math.round(shown))
    readonly property bool _cells: /^[0-9۰-۹٬٫,.+\-−%٪]*$/.test(text)
    readonly property bool _rtl: LayoutMirroring.enabled
    readonly property real digitWidth: {
        let widest = 0;
        for (const d of "۰۱۲۳۴۵۶۷۸۹0123456789")
            widest = Math.max(widest, metrics.advanceWidth(d));
        return Math.ceil(widest);
    }

    implicitWidth: _cells ? cells.implicitWidth : label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: _cells && cells.implicitWidth > width
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font: root.style.font
    }
    ZuvoLabel {
        id: label
        width: root.width
        visible: !root._cells
        text: root.text
        style: root.style
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    // A number runs left to right in either direction; the row sits at the start edge.
    Row {
        id: cells
        objectName: "countCells"
        visible: root._cells
        LayoutMirroring.enabled: false
        x: root._rtl ? root.width - width : 0
        Repeater {
            model: root._cells ? root.text.split("") : []
            delegate: ZuvoLabel {
                required property string modelData
                width: /[0-9۰-۹]/.test(modelData) ? root.digitWidth : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                style: root.style
                Accessible.ignored: true
            }
        }
    }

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
