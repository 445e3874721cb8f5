pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The global search over the whole window while the overlays hold its model; Escape or a
// click on the shade closes it.
Popup {
    id: popup

    property DesktopOverlays overlays: null
    readonly property SearchOverlayModel model: overlays ? overlays.search : null
    property zuvoFailure _none

    parent: T.Overlay.overlay
    visible: model !== null
    modal: true
    focus: true
    dim: true
    padding: 0
    margins: 24
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(640, parent.width - 48)
    height: Math.min(implicitHeight, parent.height - 48)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    T.Overlay.modal: Rectangle {
        color: ZuvoTheme.neutral.searchScrim
        Accessible.name: "جست‌وجوی سراسری"
    }
    // The overlay goes away as it closes: the focus goes back to what opened it first.
    onClosed: {
        _focus.giveBack();
        if (overlays)
            overlays.closeSearch();
    }

    // The field takes the focus; Tab stays inside.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: popup
    }

    contentItem: SearchOverlayView {
        term: popup.model ? popup.model.term : ""
        showsRecents: popup.model ? popup.model.showsRecents : true
        recents: popup.model ? popup.model.recents : []
        activeIndex: popup.model ? popup.model.activeIndex : 0
        isLoading: popup.model ? popup.model.isLoading : false
        failure: popup.model ? popup.model.failure : popup._none
        emptyTitle: popup.model ? popup.model.emptyTitle : ""
        groups: popup.model ? popup.model.groups : null
        onEdited: (text) => popup.model.type(text)
        onMoved: (delta) => popup.model.move(delta)
        onOpenRequested: (index, keepOpen) => popup.model.open(index, keepOpen)
        onPicked: (term) => popup.model.pick(term)
        onClearRecentsRequested: popup.model.clearRecents()
        onHovered: (index) => popup.model.hover(index)
    }
}
