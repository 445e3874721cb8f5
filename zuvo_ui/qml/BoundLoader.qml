pragma ComponentBehavior: Bound

import QtQuick

// A Loader for components written in bound files, which Qt 6.4's Loader refuses to make:
// `sourceComponent` is made while `active`, as this item's child (its object child too, so
// names are found through it). With `fill` the item takes this one's size, and this one the
// item's implicit size; without, this one is as large as the item. A replaced item is hidden
// at once and goes on the next turn of the event loop; its bindings run until then.
Item {
    id: root

    signal loaded()

    property Component sourceComponent
    property bool active: true
    property bool fill: false
    readonly property Item item: _item

    property Item _item: null
    property bool _complete: false

    implicitWidth: !_item ? 0 : fill ? _item.implicitWidth : _item.width
    implicitHeight: !_item ? 0 : fill ? _item.implicitHeight : _item.height

    function _make() {
        if (!_complete)
            return;
        if (_item) {
            const gone = _item;
            _item = null;
            gone.visible = false;
            gone.destroy();
        }
        if (!active || !sourceComponent)
            return;
        const made = sourceComponent.createObject(root) as Item;
        if (!made)
            return;
        if (fill)
            made.anchors.fill = root;
        _item = made;
        loaded();
    }

    onActiveChanged: _make()
    onSourceComponentChanged: _make()
    Component.onCompleted: {
        _complete = true;
        _make();
    }
}
