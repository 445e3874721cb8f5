pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui

// A failure shown the way its presentation asks: the connectivity banner, the error panel,
// or nothing at all (field errors and expired sessions are shown elsewhere). Retry is
// offered only when the caller asks and the failure allows it.
Item {
    id: root
    signal retried()

    property zuvoFailure failure
    property bool retry: false
    property bool compact: false

    readonly property bool offersRetry: retry && failure.retryable
    readonly property string shown: {
        switch (failure.presentation) {
        case "banner":
            return "banner";
        case "blocking":
        case "screen":
            return "panel";
        default:
            return "";
        }
    }
    readonly property string icon: {
        switch (failure.type) {
        case "PaymentFailed":
            return "credit_card_off";
        case "RateLimited":
            return "hourglass_empty";
        case "NotFound":
            return "search_off";
        case "Forbidden":
            return "lock_outline";
        default:
            return "error_outline";
        }
    }

    readonly property Item _shownItem: loader.item
    implicitWidth: _shownItem ? _shownItem.implicitWidth : 0
    implicitHeight: _shownItem ? _shownItem.implicitHeight : 0

    BoundLoader {
        id: loader
        anchors.fill: parent
        fill: true
        sourceComponent: root.shown === "banner" ? banner : root.shown === "panel" ? panel : null
    }
    Component {
        id: banner
        ConnectivityBanner {
            message: root.failure.message
            retry: root.offersRetry
            onRetried: root.retried()
        }
    }
    Component {
        id: panel
        ErrorState {
            message: root.failure.message
            retry: root.offersRetry
            icon: root.icon
            compact: root.compact
            onRetried: root.retried()
        }
    }
}
