import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/settings/notifications".
Item {
    id: page

    required property PageActions actions
    readonly property var channels: actions ? actions.channels : null

    NotificationsView {
        anchors.fill: parent
        settingsState: page.channels ? page.channels.state : undefined
        failure: page.channels ? page.actions.channelsFailure : undefined
        onToggled: (category, value) => page.channels.toggle(category, value)
        onRetried: page.channels.retry()
    }
}
