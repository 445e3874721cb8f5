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

    property myCoursesState coursesState
    // The rows of MyCoursesController's `courses`.
    property alias courses: rows.model
    // issuedTitles (the certificates not revoked)
    property certificatesState certificatesState

    readonly property bool loading: coursesState.loading
    readonly property bool expired: coursesState.sessionExpired
    readonly property bool failed: !loading && !coursesState.failure.isNone
    readonly property bool listed: !loading && !failed && rows.count > 0
    readonly property list<string> issued: certificatesState.issuedTitles

    // A filter with its count; the selected one is filled.
    component FilterTab: Pressable {
        id: tab
        required property int index
        required property string key
        required property string label
        required property int count
        readonly property bool selected: root.coursesState.filter === index
        objectName: "filter-" + key
        radius: 12
        semanticLabel: tabLabel.text
        Accessible.role: Accessible.PageTab
        Accessible.selectable: true
        Accessible.selected: tab.selected
        onActivated: {
            if (!tab.selected)
                root.filterSelected(tab.index);
        }
        Rectangle {
            implicitWidth: tabLabel.implicitWidth + 32
            implicitHeight: 40
            radius: 12
            color: tab.selected ? ZuvoTheme.colors.primary
                   : tab.hovered ? ZuvoTheme.neutral.rowHover : ZuvoTheme.neutral.surface
            border.width: tab.selected ? 0 : 1
            border.color: ZuvoTheme.neutral.hairline
            Behavior on color {
                ColorAnimation { duration: ZuvoMotion.respecting(150) }
            }
            ZuvoLabel {
                id: tabLabel
                objectName: "tabLabel"
                anchors.centerIn: parent
                text: tab.label + " (" + Fa.number(tab.count) + ")"
                style: ZuvoTheme.text.labelLarge.withWeight(tab.selected ? Font.Bold : Font.Medium)
                       .withColor(tab.selected ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.neutral.muted)
            }
        }
    }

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
                FilterTab {
                    index: 0
                    key: "all"
                    label: "همه"
                    count: root.coursesState.countAll
                }
                FilterTab {
                    index: 1
                    key: "learning"
                    label: "در حال یادگیری"
                    count: root.coursesState.countLearning
                }
                FilterTab {
                    index: 2
                    key: "completed"
                    label: "تکمیل‌شده"
                    count: root.coursesState.countCompleted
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
                failure: root.coursesState.failure
            }

            EmptyState {
                objectName: "coursesEmpty"
                readonly property bool all: root.coursesState.filter === 0
                visible: !root.loading && !root.failed && rows.count === 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, parent.width)
                icon: all ? "school" : "filter_alt_off"
                title: all ? "هنوز دوره‌ای نخریده‌اید" : "دوره‌ای در این دسته نیست"
                actionLabel: all ? "مشاهدهٔ فروشگاه" : ""
                onActionTriggered: root.browseRequested()
            }

            Column {
                visible: root.listed
                width: parent.width
                spacing: 14
                Repeater {
                    id: rows
                    EnrolledCourseRow {
                        width: parent.width
                        onOpened: (slug) => root.courseOpened(slug)
                        onResumed: (slug, lessonId) => {
                            if (lessonId < 0)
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
