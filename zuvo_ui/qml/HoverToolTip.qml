pragma ComponentBehavior: Bound

import QtQuick

// Makes `host`'s tooltip (ShellToolTip): `text` while `hovered`, made the first time it is
// hovered with a text to show.
Loader {
    id: loader
    required property Item host
    property string text
    property bool hovered: false
    property int delay: 500
    readonly property bool _wanted: hovered && text !== ""

    on_WantedChanged: {
        if (_wanted && !item)
            setSource("ShellToolTip.qml", {owner: loader});
    }
}
