pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Settings

SettingsPage {
    id: root

    signal toggled(string category, bool value)
    signal retried()

    property notificationsStatus status
    // The switches (NotificationRow rows).
    required property RowList rows
    readonly property bool loading: status.loading
    readonly property bool failedEmpty: !loading && status.empty && status.failed

    title: "اعلان‌ها"

    Column {
        visible: root.loading
        width: parent.width
        spacing: 12
        Shimmer { width: parent.width; height: 80 }
        Shimmer { width: parent.width; height: 220 }
    }

    // A Repeater, not a Loader: a Loader cannot make a bound component on Qt 6.4.
    Repeater {
        model: root.failedEmpty ? 1 : 0
        FailureView {
            // Its parent goes before it does when the state changes.
            width: parent ? parent.width : 0
            failure: root.status.failure
            retry: true
            onRetried: root.retried()
        }
    }

    NotificationChannelsBody {
        visible: !root.loading && !root.failedEmpty
        width: parent.width
        rows: root.rows
        onToggled: (category, value) => root.toggled(category, value)
    }
}
