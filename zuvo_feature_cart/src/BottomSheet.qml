pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Ui

// A modal sheet rising from the bottom edge of the window, at most 640 wide and 92% high,
// holding its contentItem; a sheet made for one opening goes when closed, whatever closed it.
Popup {
    id: sheet

    property bool destroyOnClose: true

    parent: Overlay.overlay
    modal: true
    dim: true
    // Escape reaches only a popup that has the focus.
    focus: true
    padding: 0
    width: Math.min(640, parent ? parent.width : 640)
    height: Math.min(implicitContentHeight, (parent ? parent.height : 800) * 0.92)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {
        ZuvoFocusTrap {
            onEscaped: sheet.close()
        }
    }

    onClosed: if (destroyOnClose) destroy()
}
