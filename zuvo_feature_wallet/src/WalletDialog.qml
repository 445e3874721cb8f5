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
    // Room inside the scrolling clip for the focus ring of a control at the content's edge.
    readonly property real _ringRoom: 6

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(maxWidth, parent ? parent.width - 48 : maxWidth)
    height: Math.min(body.implicitHeight + 2 * _ringRoom + topPadding + bottomPadding,
                     parent ? parent.height - 48 : body.implicitHeight)
    padding: 24 - _ringRoom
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
        contentHeight: body.implicitHeight + 2 * dialog._ringRoom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The overlay is outside the mirrored root: the dialog mirrors itself.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        // A column: steps that are not shown take no room.
        Column {
            id: body
            x: dialog._ringRoom
            y: dialog._ringRoom
            width: parent.width - 2 * dialog._ringRoom
        }
    }
}
