pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Read-only text the learner can select and copy (a message, an order number, an article),
// laid out as ZuvoLabel lays out its text: plain text in a token style, start-aligned, the
// same fixed line height.
TextEdit {
    id: root
    property zuvoTextStyle style: ZuvoTheme.text.bodyMedium

    // A fixed line of a text document has its baseline at four fifths of its height; move the
    // lines so the glyphs sit where ZuvoLabel puts them, keeping the height.
    readonly property real _shift: style.leadFor(font) + metrics.ascent + Math.max(0, metrics.leading)
                                   - 0.8 * style.lineHeightPixels
    topPadding: _shift
    bottomPadding: -_shift

    textFormat: TextEdit.PlainText
    horizontalAlignment: TextEdit.AlignLeft
    font: style.font
    color: style.hasColor ? style.color : ZuvoTheme.colors.ink
    readOnly: true
    selectByMouse: true
    selectionColor: ZuvoTheme.colors.primaryTint
    selectedTextColor: ZuvoTheme.colors.ink
    activeFocusOnTab: false
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font: root.font
    }
    ZuvoTextMenu {}

    ZuvoFixedLines {
        document: root.textDocument
        lineHeight: root.style.lineHeightPixels
    }
}
