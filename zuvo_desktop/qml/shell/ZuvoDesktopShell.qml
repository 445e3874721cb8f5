pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Tokens
import Zuvo.Desktop

// The chrome around every shell page: the header across the top, the sidebar at the start
// edge (a rail below 1100), and the page area with the top bar over its content.
Rectangle {
    id: root

    signal destinationChosen(int destination)
    signal search()
    // `bar`: the top bar in window coordinates; the popover drops below it.
    signal notifications(rect bar)
    signal accountAction(int action)

    default property alias content: region.content
    property desktopShellState shellState
    readonly property bool rail: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property alias topBar: bar
    readonly property alias contentRegion: region
    readonly property alias sidebar: sidebar

    objectName: "desktopShell"
    color: ZuvoTheme.neutral.page
    Behavior on color {
        ColorAnimation { duration: ZuvoMotion.respecting(200) }
    }

    DesktopHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        onSearch: root.search()
    }

    FocusScope {
        id: sidebarGroup
        anchors.left: parent.left
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: sidebar.implicitWidth

        DesktopSidebar {
            id: sidebar
            anchors.fill: parent
            rail: root.rail
            destination: root.shellState.destination
            cartCount: root.shellState.cartCount
            signedIn: root.shellState.signedIn
            userName: root.shellState.userName
            tierLabel: root.shellState.tierLabel
            onDestinationChosen: d => root.destinationChosen(d)
            onAccountAction: a => root.accountAction(a)
        }
    }

    // The bar lies over the content; the content takes the height below it, never less than 0.
    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.left: sidebarGroup.right
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom

        DesktopContentRegion {
            id: region
            y: bar.height
            width: pageArea.width
            height: Math.min(pageArea.height, Math.max(0, pageArea.height - bar.height))
        }
        DesktopTopBar {
            id: bar
            width: pageArea.width
            height: Math.min(implicitHeight, pageArea.height)
            title: root.shellState.title
            subtitleLine: root.shellState.subtitleLine
            streakDays: root.shellState.streakDays
            hasUnread: root.shellState.hasUnread
            offline: root.shellState.offline
            notifiable: root.shellState.notifiable
            onNotifications: {
                const p = bar.mapToItem(null, 0, 0);
                root.notifications(Qt.rect(p.x, p.y, bar.width, bar.height));
            }
        }
    }
}
