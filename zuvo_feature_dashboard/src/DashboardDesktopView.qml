pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The learner's dashboard: the sign-in prompt, the skeleton, the failure, or the loaded
// column of banner, hero row, statistics, discovery sections and the bottom row.
Rectangle {
    id: root

    // What DashboardPage composes.
    required property dashboardHeader header
    required property RowList recommended
    required property RowList owned
    required property RowList popular
    required property RowList shop
    required property RowList blogRows
    required property RowList activity
    required property RowList badges

    signal openBanner(string link)
    signal reportBanner(string event, int bannerId, string placement)
    signal refresh()
    signal resume(string courseSlug, int lessonId)
    signal browseCourses()
    signal openCourse(string slug)
    signal openMyCourses()
    signal openPart(string sku)
    signal openPost(string slug)
    signal openShop()
    signal openBlog()
    signal openWallet()
    signal openWorkshop(int workshopId)
    signal toggleReminder()
    signal signIn()

    readonly property string mode: header.mode
    // The part of the loaded column the scroller shows, in the column's coordinates.
    readonly property real viewTop: scroller.contentY - body.y
    readonly property real viewBottom: viewTop + scroller.height
    // The loaded column's types compile off the main thread from the moment the page is made,
    // so they are ready, or nearly, when the summary comes.
    readonly property Component _sectionsType: Qt.createComponent("DashboardSections.qml",
                                                                  Component.Asynchronous)

    color: ZuvoTheme.neutral.page
    implicitHeight: body.height + 48
    onModeChanged: sections.follow()
    Component.onCompleted: sections.follow()

    Flickable {
        id: scroller
        objectName: "dashboardScroller"
        anchors.fill: parent
        contentHeight: body.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: FadingScrollBar {}

        Item {
            id: body
            x: 24
            y: 24
            width: scroller.width - 48
            height: root.mode === "loaded" ? sections.height : panel.height

            // Only the panel of the current mode is made (Repeaters of one or none: a bound
            // document's components cannot go through a Loader).
            Column {
                id: panel
                width: parent.width
                Repeater {
                    model: root.mode === "loading" ? 1 : 0
                    delegate: skeletonPanel
                }
                Repeater {
                    model: root.mode === "signin" || root.mode === "failure" ? 1 : 0
                    delegate: messagePanel
                }
            }
            Loader {
                id: sections
                width: parent.width

                function follow() {
                    if (root.mode !== "loaded")
                        source = "";
                    else if (!item)
                        setSource("DashboardSections.qml", {dashboard: root});
                }
            }

            // The single panels sit centred in a column of limited width.
            Component {
                id: messagePanel
                Item {
                    width: panel.width
                    height: message.height
                    Item {
                        id: message
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(520, parent.width)
                        height: Math.max(signInPrompt.visible ? signInPrompt.implicitHeight : 0,
                                         failureView.visible ? failureView.implicitHeight : 0) + 80
                        EmptyState {
                            id: signInPrompt
                            objectName: "signInPrompt"
                            visible: root.mode === "signin"
                            y: 40
                            width: parent.width
                            icon: "waving_hand"
                            title: "برای دیدن پیشرفت خود وارد شوید. دوره‌ها، کیف پول و گواهی‌ها به حساب شما گره خورده‌اند."
                            actionLabel: "ورود به حساب"
                            onActionTriggered: root.signIn()
                        }
                        FailureView {
                            id: failureView
                            objectName: "dashboardFailure"
                            visible: root.mode === "failure"
                            y: 40
                            width: parent.width
                            failure: root.header.failure
                            retry: true
                            onRetried: root.refresh()
                        }
                    }
                }
            }

            Component {
                id: skeletonPanel
                Column {
                    objectName: "dashboardSkeleton"
                    width: panel.width
                    spacing: 20
                    Item {
                        id: heroSkeleton
                        width: parent.width
                        height: 208
                        readonly property real leftWidth: (width - 18) * 16 / 26
                        Shimmer {
                            anchors.left: parent.left
                            width: heroSkeleton.leftWidth
                            height: parent.height
                            radius: 20
                        }
                        Shimmer {
                            anchors.right: parent.right
                            width: heroSkeleton.width - heroSkeleton.leftWidth - 18
                            height: (parent.height - 16) / 2
                            radius: 15
                        }
                        Shimmer {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: heroSkeleton.width - heroSkeleton.leftWidth - 18
                            height: (parent.height - 16) / 2
                            radius: 15
                        }
                    }
                    Shimmer {
                        width: parent.width
                        height: 86
                        radius: 15
                    }
                    Shimmer {
                        width: parent.width
                        height: 236
                        radius: 15
                    }
                }
            }
        }
    }
}
