pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The text of every view: plain text in a token style, aligned to the start edge (left,
// mirrored to the right in the right-to-left layout), whatever the first letter is.
Text {
    id: label
    property zuvoTextStyle style: ZuvoTheme.text.bodyMedium

    // A fixed line height puts all the extra space below the glyphs; move it so it is
    // shared above and below in the proportion of ascent to descent, keeping the height.
    readonly property real _lead: style.leadFor(font)
    topPadding: _lead
    bottomPadding: -_lead

    // Read out as its text, as assistive technologies read any shown text.
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: style.font
    color: style.hasColor ? style.color : ZuvoTheme.colors.ink
    lineHeightMode: Text.FixedHeight
    lineHeight: style.lineHeightPixels
}
