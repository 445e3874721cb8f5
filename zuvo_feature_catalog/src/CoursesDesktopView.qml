pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// The catalogue: the filter bar over the grid of cards, paged by "نمایش بیشتر".
Item {
    id: root

    signal categoryChosen(string slug)
    signal sortChosen(int sort)
    signal moreWanted()
    signal retried()
    signal opened(string slug)
    signal addedToCart(real id)
    signal linkCopied(string slug)

    property bool loading: true
    property bool loadingMore: false
    property bool empty: false
    property bool hasMore: false
    property zuvoFailure failure
    // CourseCardRow and CourseCategoryPill rows.
    property RowList cards
    property RowList categories
    property string category
    property int sort: 0

    readonly property bool failed: !failure.isNone
    readonly property int columns: ZuvoShellBreakpoint.of(Window.width) >= ZuvoShellBreakpoint.Fluid
                                   ? 3 : 2

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}

        // Clear of the scroll bar, which the right-to-left layout puts on the left.
        Column {
            id: body
            x: 12
            width: scroller.width - 12
            spacing: 20

            CoursesFilterBar {
                width: parent.width
                categories: root.categories
                category: root.category
                sort: root.sort
                onCategoryChosen: slug => root.categoryChosen(slug)
                onSortChosen: sort => root.sortChosen(sort)
            }

            CourseGrid {
                objectName: "skeletonGrid"
                visible: root.loading
                width: parent.width
                columns: root.columns
                placeholders: root.loading ? 6 : 0
                delegate: CourseGridCardSkeleton {}
            }

            // A message alone: at most 460 wide, at the top centre.
            Item {
                visible: !root.loading && (root.empty || (root.failed && courses.count === 0))
                width: parent.width
                height: message.height
                Item {
                    id: message
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(460, parent.width)
                    height: childrenRect.height
                    FailureView {
                        visible: root.failed
                        width: parent.width
                        failure: root.failure
                        retry: true
                        onRetried: root.retried()
                    }
                    EmptyState {
                        objectName: "emptyCourses"
                        visible: root.empty
                        width: parent.width
                        title: "دوره‌ای پیدا نشد"
                    }
                }
            }

            CourseGrid {
                id: courses
                objectName: "courseGrid"
                visible: !root.loading && count > 0
                width: parent.width
                columns: root.columns
                model: root.loading ? null : root.cards
                delegate: CourseGridCard {
                    onOpened: slug => root.opened(slug)
                    onAddedToCart: id => root.addedToCart(id)
                    onLinkCopied: slug => root.linkCopied(slug)
                }
            }

            FailureView {
                objectName: "moreFailure"
                visible: !root.loading && root.failed && courses.count > 0
                width: parent.width
                compact: true
                failure: root.failure
                retry: true
                onRetried: root.moreWanted()
            }

            Item {
                visible: !root.loading && root.hasMore && courses.count > 0
                width: parent.width
                height: more.height
                ZuvoButton {
                    id: more
                    objectName: "showMore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "نمایش بیشتر"
                    variant: ZuvoButton.Outlined
                    busy: root.loadingMore
                    onClicked: root.moreWanted()
                }
            }
        }
    }
}
