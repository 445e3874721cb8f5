import QtQuick
import Zuvo.Tokens
import Zuvo.Desktop

// The page that holds the shell navigator's pages (the chrome comes around them later).
Item {
    id: shell

    required property RouteEntry entry

    objectName: "shell"

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.neutral.page
    }

    RouterOutlet {
        objectName: "shellOutlet"
        anchors.fill: parent
        navigator: shell.entry.router.shell
    }
}
