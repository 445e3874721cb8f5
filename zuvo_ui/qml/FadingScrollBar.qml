pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import QtQuick.Templates as T

// A thin scroll bar that shows while the view scrolls or is held, and fades out 450 ms after.
ShellScrollBar {
    id: bar
    padding: 2

    contentItem: Rectangle {
        implicitWidth: bar.interactive ? 6 : 2
        implicitHeight: bar.interactive ? 6 : 2
        radius: width / 2
        color: bar.pressed ? ZuvoTheme.neutral.scrollThumbPressed : ZuvoTheme.neutral.scrollThumb
        opacity: 0

        states: State {
            name: "shown"
            when: bar.policy === T.ScrollBar.AlwaysOn || (bar.active && bar.size < 1.0)
            PropertyChanges { bar.contentItem.opacity: 0.75 }
        }
        transitions: Transition {
            from: "shown"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: bar.contentItem; property: "opacity"; duration: 200; to: 0 }
            }
        }
    }
}
