pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens

// The kit's tooltip for the item it is placed in: shown after `delay` ms of hovering
// (`hovered`), gone as soon as the pointer leaves. The bubble is drawn over the whole window,
// or over the whole popup that holds its owner, and takes no input (a popup would take the
// hover from its owner).
Item {
    id: tip
    property string text
    property bool hovered: false
    property int delay: 500
    readonly property bool shown: _shown
    property bool _shown: false
    // The bubble is made the first time it shows.
    property Item _bubble: null
    readonly property Item _owner: parent

    // Where the bubble goes: popups are drawn above the window's content, so a tip inside
    // one is drawn in that popup.
    function _findLayer() {
        if (!_owner || !_owner.Window.window)
            return null;
        const overlay = tip.T.Overlay.overlay;
        for (let item = _owner; item; item = item.parent) {
            if (overlay && item.parent === overlay)
                return item;
        }
        return _owner.Window.window.contentItem;
    }

    onHoveredChanged: {
        wait.stop();
        if (hovered && text !== "")
            wait.start();
        else
            _shown = false;
    }
    onTextChanged: if (text === "") _shown = false

    function _place() {
        if (!_bubble && !_shown)
            return;
        const layer = _findLayer();
        if (!layer)
            return;
        if (!_bubble)
            _bubble = Qt.createComponent("ZuvoToolTipBubble.qml").createObject(tip, {tip: tip});
        const bubble = _bubble;
        bubble.parent = layer;
        const below = _owner.mapToItem(layer, _owner.width / 2, _owner.height);
        bubble.x = Math.max(4, Math.min(layer.width - bubble.width - 4, below.x - bubble.width / 2));
        bubble.y = below.y + 4 + bubble.height <= layer.height
                   ? below.y + 4
                   : _owner.mapToItem(layer, 0, 0).y - 4 - bubble.height;
    }

    Timer {
        id: wait
        interval: tip.delay
        onTriggered: {
            tip._shown = tip.hovered && tip.text !== "";
            tip._place();
        }
    }
}
