pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zuvo.Ui
import Zuvo.Desktop

// The bell's popover over the window while the overlays hold its model: the page stays
// visible behind it, and a click outside closes it.
Popup {
    id: popup

    property DesktopOverlays overlays: null
    readonly property NotificationsPopoverModel model: overlays ? overlays.notifications : null
    property zuvoFailure _none

    parent: T.Overlay.overlay
    visible: model !== null
    modal: true
    focus: true
    dim: false
    padding: 0
    // Top end corner (top left in the right-to-left window), below the top bar, which an
    // update banner above the chrome moves down.
    x: 26
    y: overlays ? overlays.notificationsTop : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    T.Overlay.modal: Item {
        Accessible.name: "اعلان‌ها"
    }
    // The popover goes away as it closes: the focus goes back to the bell first.
    onClosed: {
        _focus.giveBack();
        if (overlays)
            overlays.closeNotifications();
    }

    // The focus on its first control while open, back on the bell once closed.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: popup
    }

    contentItem: NotificationsPopoverView {
        unreadCount: popup.model ? popup.model.unreadCount : 0
        loading: popup.model ? popup.model.loading : false
        failure: popup.model ? popup.model.failure : popup._none
        groups: popup.model ? popup.model.groups : null
        onOpened: (id) => popup.model.open(id)
        onMarkAllRequested: popup.model.markAllRead()
        onSettingsRequested: popup.model.openSettings()
    }
}
