pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The radio indicator only; the row around it takes the tap.
Rectangle {
    property bool selected: false

    implicitWidth: 18
    implicitHeight: 18
    radius: 9
    color: ZuvoTheme.neutral.surface
    border.width: selected ? 5.5 : 1.5
    border.color: selected ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.starEmpty
    Accessible.ignored: true
}
