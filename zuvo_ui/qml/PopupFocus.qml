pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// The keyboard focus of a dialog or a popover (a popup with `focus: true`): when it opens the
// focus goes to `first` (else to its first control), Tab then stays inside it, and when it
// closes the focus goes back to what had it before it opened.
QtObject {
    id: root

    required property T.Popup dialog
    property Item first: null

    property Item _opener: null

    // The first control under `item` in reading order that Tab can reach.
    function firstControl(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible || !child.enabled)
                continue;
            if (child.activeFocusOnTab)
                return child;
            const inner = root.firstControl(child);
            if (inner)
                return inner;
        }
        return null;
    }

    // The focus back to what had it before the popup opened; once. A popup that goes away as
    // it closes (made by a Loader) calls it itself before it goes.
    function giveBack() {
        const opener = root._opener;
        root._opener = null;
        if (opener && opener.visible && opener.enabled)
            opener.forceActiveFocus(Qt.PopupFocusReason);
    }

    function focusFirst() {
        const chosen = root.first;
        const content = root.dialog.contentItem;
        const target = chosen && chosen.visible && chosen.enabled
                       ? chosen : content ? root.firstControl(content) : null;
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason);
    }

    readonly property Connections _follow: Connections {
        target: root.dialog
        function onAboutToShow() {
            const over = root.dialog.parent;
            root._opener = over && over.Window.window ? over.Window.activeFocusItem : null;
        }
        // Once the bindings that opened it have settled (a popup shown by `visible` opens
        // before its content has followed).
        // Qt.callLater: the 6.4 linter takes it for a property.
        function onOpened() {
            Qt.callLater(root.focusFirst); // qmllint disable type
        }
        function onClosed() {
            root.giveBack();
        }
    }
}
