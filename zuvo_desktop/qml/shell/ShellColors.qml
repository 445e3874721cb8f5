pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens

// The chrome's own colours; only the sidebar's top follows the palette.
QtObject {
    readonly property color shortcutChip: ZuvoTheme.neutral.whiteVeil10
    readonly property color searchBorder: ZuvoTheme.neutral.whiteVeil9
    readonly property color searchBackground: ZuvoTheme.neutral.whiteVeil8
    readonly property color navRowHover: ZuvoTheme.neutral.whiteVeil6
    readonly property color userCardBackground: ZuvoTheme.neutral.whiteVeil5
    readonly property color topBarBackground: ZuvoTheme.neutral.topBarVeil
    readonly property color sidebarTop: ZuvoTheme.colors.navy
    readonly property color sidebarBottom: ZuvoTheme.neutral.sidebarBottom
    readonly property color header: ZuvoTheme.neutral.onAccent
}
