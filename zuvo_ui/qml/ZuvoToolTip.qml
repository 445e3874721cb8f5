import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens

// The kit's tooltip: shown after 500 ms of hovering (`hovered`), gone as soon as the pointer
// leaves. The wait is an animation, so it runs on the animation clock.
T.ToolTip {
    id: tip
    property bool hovered: false
    property real _hold: 0

    visible: false
    delay: 0
    timeout: -1
    padding: 8
    topPadding: 5
    bottomPadding: 5
    margins: 6
    closePolicy: T.Popup.NoAutoClose
    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: parent ? parent.height + 4 : 0

    onHoveredChanged: {
        wait.stop();
        if (hovered && text !== "")
            wait.start();
        else
            tip.visible = false;
    }

    NumberAnimation {
        id: wait
        target: tip
        property: "_hold"
        from: 0
        to: 0
        duration: 500
        onFinished: tip.visible = tip.hovered && tip.text !== ""
    }

    contentItem: ZuvoLabel {
        text: tip.text
        style: ZuvoTheme.text.labelSmall.withColor("white")
    }
    background: Rectangle {
        color: ZuvoTheme.colors.ink
        opacity: 0.92
        radius: 6
    }
}
