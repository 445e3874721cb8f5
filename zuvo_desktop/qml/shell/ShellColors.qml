pragma Singleton
import QtQuick
import Zuvo.Tokens

// The chrome's own colours; only the sidebar's top follows the palette.
QtObject {
    readonly property color shortcutChip: Qt.rgba(1, 1, 1, 0.1)
    readonly property color searchBorder: Qt.rgba(1, 1, 1, 0.09)
    readonly property color searchBackground: Qt.rgba(1, 1, 1, 0.08)
    readonly property color navRowHover: Qt.rgba(1, 1, 1, 0.06)
    readonly property color userCardBackground: Qt.rgba(1, 1, 1, 0.05)
    readonly property color topBarBackground: Qt.rgba(0xF6 / 255, 0xF5 / 255, 0xF1 / 255, 0.85)
    readonly property color sidebarTop: ZuvoTheme.colors.navy
    readonly property color sidebarBottom: ZuvoTheme.neutral.sidebarBottom
    readonly property color header: ZuvoTheme.neutral.onAccent
}
