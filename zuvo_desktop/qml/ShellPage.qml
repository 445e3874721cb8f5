pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The page that holds the shell navigator's pages, framed by the chrome of its host (the
// shell entry's actions); without a host, the pages alone.
Item {
    id: shell

    required property RouteEntry entry
    readonly property DesktopShellHost host: entry.actions as DesktopShellHost

    objectName: "shell"

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.neutral.page
    }

    Component {
        id: outlet
        RouterOutlet {
            objectName: "shellOutlet"
            anchors.fill: parent
            navigator: (shell.entry.router as DesktopRouter).shell
        }
    }

    BoundLoader {
        anchors.fill: parent
        fill: true
        sourceComponent: shell.host ? chrome : outlet
    }

    Component {
        id: chrome
        ZuvoDesktopShell {
            id: frame
            shellState: shell.host.state
            onDestinationChosen: d => shell.host.openDestination(d)
            onSearch: shell.host.search()
            onNotifications: bar => shell.host.openNotifications(bar)
            onAccountAction: a => shell.host.accountAction(a)

            BoundLoader {
                anchors.fill: parent
                fill: true
                sourceComponent: outlet
            }
        }
    }
}
