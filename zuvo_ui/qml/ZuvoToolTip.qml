import QtQuick
import Zuvo.Tokens

// The kit's tooltip for the item it is placed in: shown after 500 ms of hovering
// (`hovered`), gone as soon as the pointer leaves. The bubble is drawn over the whole window
// and takes no input (a popup would take the hover from its owner).
Item {
    id: tip
    property string text
    property bool hovered: false
    readonly property bool shown: _shown
    property bool _shown: false
    // The bubble is made the first time it shows.
    property Item _bubble: null
    readonly property Item _owner: parent
    readonly property Item _layer: _owner && _owner.Window.window ? _owner.Window.window.contentItem
                                                                   : null

    onHoveredChanged: {
        wait.stop();
        if (hovered && text !== "")
            wait.start();
        else
            _shown = false;
    }
    onTextChanged: if (text === "") _shown = false

    function _place() {
        if (!_layer || !_owner)
            return;
        if (!_bubble && !_shown)
            return;
        if (!_bubble)
            _bubble = Qt.createComponent("ZuvoToolTipBubble.qml").createObject(tip, {tip: tip});
        const bubble = _bubble;
        const below = _owner.mapToItem(_layer, _owner.width / 2, _owner.height);
        bubble.x = Math.max(4, Math.min(_layer.width - bubble.width - 4, below.x - bubble.width / 2));
        bubble.y = below.y + 4 + bubble.height <= _layer.height
                   ? below.y + 4
                   : _owner.mapToItem(_layer, 0, 0).y - 4 - bubble.height;
    }

    Timer {
        id: wait
        interval: 500
        onTriggered: {
            tip._shown = tip.hovered && tip.text !== "";
            tip._place();
        }
    }
}
