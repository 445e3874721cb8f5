pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The session's watermark over the video: white text that moves among nine places at the
// service's period, never twice in the same place running. Takes no input, not announced.
Item {
    id: root

    property string text
    property real watermarkOpacity: 0.3
    property real periodSeconds: 0
    // 0 top left … 8 bottom right; advances by four each period.
    property int slot: 0
    // A place the page covers (a chip in a corner): the text moves down out of it.
    property rect keepClear: Qt.rect(0, 0, 0, 0)

    readonly property real textOpacity: Math.min(0.6, Math.max(0.1, watermarkOpacity))
    readonly property real shadowOpacity: Math.min(1, Math.max(0, textOpacity * 1.4))
    readonly property int inset: 12

    Accessible.ignored: true
    enabled: false

    Timer {
        id: mover
        objectName: "mover"
        interval: Math.max(1, root.periodSeconds * 1000)
        running: root.periodSeconds > 0 && root.visible
        repeat: true
        onTriggered: root.slot = (root.slot + 4) % 9
    }

    Text {
        id: shadow
        x: label.x
        y: label.y + 1
        text: label.text
        font: label.font
        textFormat: Text.PlainText
        color: Qt.rgba(ZuvoTheme.neutral.black.r, ZuvoTheme.neutral.black.g,
                       ZuvoTheme.neutral.black.b, root.shadowOpacity)
        style: Text.Outline
        styleColor: Qt.rgba(ZuvoTheme.neutral.black.r, ZuvoTheme.neutral.black.g,
                            ZuvoTheme.neutral.black.b, root.shadowOpacity * 0.35)
    }

    Text {
        id: label
        objectName: "watermarkText"
        readonly property int column: root.slot % 3
        readonly property int row: Math.floor(root.slot / 3)
        text: root.text
        textFormat: Text.PlainText
        font.family: ZuvoTheme.text.bodyMedium.font.family
        font.pixelSize: 14
        font.weight: Font.Medium
        lineHeight: 1.2
        color: Qt.rgba(ZuvoTheme.neutral.white.r, ZuvoTheme.neutral.white.g,
                       ZuvoTheme.neutral.white.b, root.textOpacity)
        LayoutMirroring.enabled: false
        x: column === 0 ? root.inset
                        : column === 1 ? (root.width - width) / 2 : root.width - width - root.inset
        readonly property real slotY: row === 0 ? root.inset
                                     : row === 1 ? (root.height - height) / 2
                                                 : root.height - height - root.inset
        readonly property bool covered: root.keepClear.width > 0 && root.keepClear.height > 0
                                        && x < root.keepClear.x + root.keepClear.width
                                        && x + width > root.keepClear.x
                                        && slotY < root.keepClear.y + root.keepClear.height
                                        && slotY + height > root.keepClear.y
        y: covered ? root.keepClear.y + root.keepClear.height + 6 : slotY
    }
}
