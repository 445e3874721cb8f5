pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// The learner's courses by filter, each resuming where it stopped, and the banner that leads
// to the certificates once one has been issued.
Item {
    id: root

    signal filterSelected(int index)
    signal courseOpened(string slug)
    signal lessonOpened(string slug, int lessonId)
    signal browseRequested()
    signal signInRequested()
    signal certificatesRequested()

    // courses, loading, failure, sessionExpired, filter, counts
    property var coursesState
    // issuedTitles (the certificates not revoked)
    property var certificatesState

    readonly property bool loading: !coursesState || coursesState.loading
    readonly property bool expired: !!coursesState && coursesState.sessionExpired
    readonly property bool failed: !loading && !coursesState.failure.isNone
    readonly property var rows: loading || failed ? [] : coursesState.courses
    readonly property var issued: certificatesState ? certificatesState.issuedTitles : []
    property zuvoFailure _noFailure

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.expired ? height : column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}

        EmptyState {
            objectName: "coursesSignIn"
            visible: root.expired
            anchors.centerIn: parent
            width: Math.min(520, scroller.width)
            icon: "lock_outline"
            title: "برای دیدن دوره‌هایتان دوباره وارد شوید"
            actionLabel: "ورود"
            onActionTriggered: root.signInRequested()
        }

        Column {
            id: column
            visible: !root.expired
            width: scroller.width
            spacing: 18

            Row {
                objectName: "filterTabs"
                spacing: 8
                anchors.left: parent.left
                Repeater {
                    model: [
                        {label: "همه", key: "all"},
                        {label: "در حال یادگیری", key: "learning"},
                        {label: "تکمیل‌شده", key: "completed"},
                    ]
                    Pressable {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool selected: !!root.coursesState
                                                         && root.coursesState.filter === index
                        readonly property int count: root.coursesState
                                                     ? root.coursesState.counts[modelData.key] : 0
                        objectName: "filter-" + modelData.key
                        radius: 12
                        semanticLabel: tabLabel.text
                        Accessible.selected: selected
                        onActivated: {
                            if (!selected)
                                root.filterSelected(index);
                        }
                        Rectangle {
                            implicitWidth: tabLabel.implicitWidth + 32
                            implicitHeight: 40
                            radius: 12
                            color: tab.selected ? ZuvoTheme.colors.primary
                                   : tab.hovered ? ZuvoTheme.neutral.rowHover : "white"
                            border.width: tab.selected ? 0 : 1
                            border.color: ZuvoTheme.neutral.hairline
                            Behavior on color {
                                ColorAnimation { duration: ZuvoMotion.respecting(150) }
                            }
                            ZuvoLabel {
                                id: tabLabel
                                objectName: "tabLabel"
                                anchors.centerIn: parent
                                text: tab.modelData.label + " (" + Fa.number(tab.count) + ")"
                                style: ZuvoTheme.text.labelLarge.withWeight(tab.selected ? Font.Bold : Font.Medium)
                                       .withColor(tab.selected ? "white" : ZuvoTheme.neutral.muted)
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "coursesSkeleton"
                visible: root.loading
                width: parent.width
                spacing: 14
                Repeater {
                    model: 3
                    Shimmer {
                        width: parent.width
                        height: 124
                    }
                }
            }

            FailureView {
                visible: root.failed
                width: parent.width
                failure: root.coursesState ? root.coursesState.failure : root._noFailure
            }

            EmptyState {
                objectName: "coursesEmpty"
                readonly property bool all: !!root.coursesState && root.coursesState.filter === 0
                visible: !root.loading && !root.failed && root.rows.length === 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, parent.width)
                icon: all ? "school" : "filter_alt_off"
                title: all ? "هنوز دوره‌ای نخریده‌اید" : "دوره‌ای در این دسته نیست"
                actionLabel: all ? "مشاهدهٔ فروشگاه" : ""
                onActionTriggered: root.browseRequested()
            }

            Column {
                visible: root.rows.length > 0
                width: parent.width
                spacing: 14
                Repeater {
                    model: root.rows
                    EnrolledCourseRow {
                        required property var modelData
                        width: parent.width
                        course: modelData
                        onOpened: (slug) => root.courseOpened(slug)
                        onResumed: (slug, lessonId) => {
                            if (lessonId === undefined)
                                root.courseOpened(slug);
                            else
                                root.lessonOpened(slug, lessonId);
                        }
                    }
                }
            }

            CertificateBanner {
                visible: root.issued.length > 0
                width: parent.width
                titles: root.issued
                onOpened: root.certificatesRequested()
            }
        }
    }
}
