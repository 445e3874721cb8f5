pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Settings

// "/settings/notifications".
Item {
    id: page

    required property NotificationsPage actions

    NotificationsView {
        anchors.fill: parent
        status: page.actions.status
        rows: page.actions.rows
        onToggled: (category, value) => page.actions.toggle(category, value)
        onRetried: page.actions.retry()
    }
}
