import QtQuick

// Makes `host`'s tooltip (ShellToolTip) the first time it is hovered with a text to show.
Loader {
    id: loader
    required property Item host
    property int delay: 500
    readonly property bool _wanted: host.hovered && host.tooltip !== ""

    on_WantedChanged: {
        if (_wanted && !item)
            setSource("ShellToolTip.qml", {host: loader.host, delay: loader.delay});
    }
}
