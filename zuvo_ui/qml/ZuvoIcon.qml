import QtQuick
import Zuvo.Tokens

// A Material Icons glyph by its ligature name ("star", "arrow_back").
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
