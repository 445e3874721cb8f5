pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A circle with the first letter of a name ("؟" for a blank name).
Item {
    id: root
    property string name
    property real size: 40

    // The first code point, a surrogate pair kept whole.
    readonly property string initial: {
        const trimmed = root.name.trim();
        return trimmed.length === 0 ? "؟" : String.fromCodePoint(trimmed.codePointAt(0));
    }

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    ZuvoFill {
        anchors.fill: parent
        gradient: ZuvoTheme.gradients.primaryAction
        radius: root.size / 2
    }
    Text {
        anchors.centerIn: parent
        text: root.initial
        textFormat: Text.PlainText
        font: ZuvoTheme.text.titleSmall.withSize(0.4 * root.size).font
        color: ZuvoTheme.neutral.onAccent
        Accessible.ignored: true
    }
}
