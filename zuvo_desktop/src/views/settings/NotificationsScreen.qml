import QtQuick
import Zuvo.Desktop

// "/settings/notifications".
Item {
    id: page

    required property RouteEntry entry
    readonly property var channels: entry.actions ? entry.actions.channels : null

    NotificationsView {
        anchors.fill: parent
        settingsState: page.channels ? page.channels.state : undefined
        failure: page.channels ? page.entry.actions.channelsFailure : undefined
        onToggled: (category, value) => page.channels.toggle(category, value)
        onRetried: page.channels.retry()
    }
}
