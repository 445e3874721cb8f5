import QtQuick
import Zuvo.Tokens

// The text of every view: plain text in a token style, aligned to the start edge (left,
// mirrored to the right in the right-to-left layout), whatever the first letter is.
Text {
    property zuvoTextStyle style: ZuvoTheme.text.bodyMedium

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: style.font
    color: style.hasColor ? style.color : ZuvoTheme.colors.ink
    lineHeightMode: Text.FixedHeight
    lineHeight: style.lineHeightPixels
}
