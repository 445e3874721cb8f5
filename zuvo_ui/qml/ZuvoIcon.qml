pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A Material Icons glyph by its ligature name ("star", "arrow_back"). The name is the glyph as
// drawn: nothing mirrors it right to left (the font has no right-to-left forms, and the name is
// laid out left to right), so "chevron_left" always points left.
Text {
    property string name
    property int size: 24

    text: name
    textFormat: Text.PlainText
    font.family: "Material Icons"
    font.pixelSize: size
    color: ZuvoTheme.colors.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
