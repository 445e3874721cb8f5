pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Settings

// "/settings/notifications".
Item {
    id: page

    required property SettingsActions actions
    readonly property var channels: actions ? actions.channels : null

    NotificationsView {
        anchors.fill: parent
        settingsState: page.channels ? page.channels.state : undefined
        rows: page.channels ? page.channels.rows : null
        failure: page.channels ? page.actions.channelsFailure : undefined
        onToggled: (category, value) => page.channels.toggle(category, value)
        onRetried: page.channels.retry()
    }
}
