pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Empty, error and failure states and the loading shimmer.
Rectangle {
    id: page
    property zuvoFailure offline
    property zuvoFailure notFound
    property zuvoFailure rateLimited
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 22

        Heading { text: "حالت خالی" }
        Row {
            anchors.left: parent.left
            spacing: 24
            EmptyState {
                width: 420
                icon: "insights"
                title: "برای دیدن پیشرفت خود وارد شوید.\nدوره‌ها، کیف پول و گواهی‌ها به حساب شما گره خورده‌اند."
                actionLabel: "ورود به حساب"
            }
            EmptyState {
                width: 300
                compact: true
                title: "هنوز یادداشتی ننوشته‌اید"
            }
        }

        Heading { text: "خطاها" }
        Repeater {
            model: [page.offline, page.notFound, page.rateLimited]
            delegate: FailureView {
                required property zuvoFailure modelData
                anchors.left: parent.left
                width: modelData.presentation === "banner" ? column.width : 420
                failure: modelData
                retry: true
            }
        }

        Heading { text: "در حال بارگذاری" }
        Row {
            anchors.left: parent.left
            spacing: 16
            Shimmer { width: 220; height: 124; radius: 13 }
            Column {
                spacing: 10
                Shimmer { anchors.left: parent.left; width: 260; height: 16; radius: 6 }
                Shimmer { anchors.left: parent.left; width: 180; height: 16; radius: 6 }
                Shimmer { anchors.left: parent.left; width: 220; height: 16; radius: 6 }
            }
        }
    }
}
