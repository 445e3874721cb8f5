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

    function focusFirst() {
        const content = root.dialog.contentItem;
        const chosen = root.first;
        const target = chosen && chosen.visible && chosen.enabled
                       ? chosen : content ? content.nextItemInFocusChain(true) : null;
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason);
    }

    readonly property Connections _follow: Connections {
        target: root.dialog
        function onAboutToShow() {
            const over = root.dialog.parent;
            root._opener = over && over.Window.window ? over.Window.activeFocusItem : null;
        }
        function onOpened() {
            root.focusFirst();
        }
        function onClosed() {
            const opener = root._opener;
            root._opener = null;
            if (opener && opener.visible && opener.enabled)
                opener.forceActiveFocus(Qt.PopupFocusReason);
        }
    }
}
