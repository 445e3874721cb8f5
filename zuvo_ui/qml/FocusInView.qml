pragma ComponentBehavior: Bound

import QtQuick

// Keeps the control with the keyboard focus in view inside `flickable`: when a control inside
// it takes the focus (Tab, a shortcut), the list scrolls the least that shows it whole.
QtObject {
    id: root

    required property Flickable flickable
    // Room left above and below the control.
    property real margin: 12

    readonly property Item _focused: flickable ? flickable.Window.activeFocusItem : null

    on_FocusedChanged: {
        const list = root.flickable;
        const focused = root._focused;
        if (!list || !focused || !focused.visible)
            return;
        let item = focused;
        while (item && item !== list.contentItem)
            item = item.parent;
        if (!item)
            return;
        const top = focused.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + focused.height;
        const most = Math.max(0, list.contentHeight - list.height);
        if (top - root.margin < list.contentY)
            list.contentY = Math.max(0, top - root.margin);
        else if (bottom + root.margin > list.contentY + list.height)
            list.contentY = Math.min(most, bottom + root.margin - list.height);
    }
}
