pragma ComponentBehavior: Bound

import QtQuick

// The profile page's notifications tab over the channel controller.
NotificationsTabView {
    // The channel controller and the failure of its state, as the kit reads it; var: the
    // profile page's object hands over a plain object, and undefined without account state.
    property var channels: null
    property var channelsFailure

    settingsState: channels ? channels.state : undefined
    rows: channels ? channels.rows : null
    failure: channelsFailure
    onToggled: (category, value) => channels.toggle(category, value)
    onRetried: channels.retry()
}
