pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui

// The wallet's modal dialog shell: white, rounded, at most `maxWidth` wide; its content
// scrolls when the window is too short. Escape or a click outside closes it.
Popup {
    id: dialog

    property real maxWidth: 420
    default property alias content: body.data

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(maxWidth, parent ? parent.width - 48 : maxWidth)
    height: Math.min(body.implicitHeight + topPadding + bottomPadding,
                     parent ? parent.height - 48 : body.implicitHeight)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: ZuvoTheme.neutral.surface
        radius: 18
        ZuvoFocusTrap {
            onEscaped: dialog.close()
        }
    }

    // In the popup's own content item, so that the ids below need no deferral.
    contentData: Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The overlay is outside the mirrored root: the dialog mirrors itself.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        // A column: steps that are not shown take no room.
        Column {
            id: body
            width: parent.width
        }
    }
}
