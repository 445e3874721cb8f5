pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Settings

// The channel switches as a tab of the profile page.
Item {
    id: root

    signal toggled(string category, bool value)
    signal retried()

    // Where the switches stand; loading until told otherwise.
    property notificationsStatus status
    // Its switches (NotificationRow rows).
    property RowList rows

    readonly property bool loading: status.loading
    readonly property bool empty: !loading && status.empty
    readonly property bool failed: !loading && status.failed

    implicitHeight: shown.height

    Column {
        id: shown
        width: parent.width
        spacing: 12

        Column {
            objectName: "channelsSkeleton"
            visible: root.loading
            width: parent.width
            spacing: 12
            Shimmer { width: parent.width; height: 48 }
            Shimmer { width: parent.width; height: 180 }
        }
        // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
        Repeater {
            model: root.empty && !root.failed ? 1 : 0
            EmptyState {
                width: shown.width
                objectName: "channelsEmpty"
                compact: true
                title: "تنظیمی برای نمایش نیست"
            }
        }
        Repeater {
            model: root.empty && root.failed ? 1 : 0
            FailureView {
                objectName: "channelsFailed"
                width: shown.width
                compact: true
                failure: root.status.failure
                retry: true
                onRetried: root.retried()
            }
        }
        NotificationChannelsBody {
            visible: !root.loading && !root.empty
            width: parent.width
            hoverRows: true
            rows: root.rows
            onToggled: (category, value) => root.toggled(category, value)
        }
        ZuvoLabel {
            objectName: "channelsFailure"
            visible: !root.loading && !root.empty && root.failed
            width: parent.width
            wrapMode: Text.WordWrap
            text: visible ? root.status.failure.message : ""
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.danger)
        }
    }
}
