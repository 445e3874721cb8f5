pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A white card with 18 px corners that clips what it holds.
Rectangle {
    color: ZuvoTheme.neutral.surface
    radius: 18
    clip: true
    border.width: 1
    border.color: ZuvoTheme.neutral.paneBorder
}
