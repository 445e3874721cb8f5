pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Catalog

// "/courses".
Item {
    id: page

    required property CoursesActions actions
    readonly property CoursesFeed feed: actions ? actions.feed : null
    property zuvoFailure noFailure

    CoursesDesktopView {
        anchors.fill: parent
        loading: page.feed ? page.feed.loading : true
        loadingMore: page.feed ? page.feed.loadingMore : false
        empty: page.feed ? page.feed.empty : false
        hasMore: page.feed ? page.feed.hasMore : false
        failure: page.feed ? page.feed.failure : page.noFailure
        cards: page.feed ? page.feed.cards : 0
        categories: page.feed ? page.feed.categories : 0
        category: page.feed ? page.feed.category : ""
        sort: page.feed ? page.feed.sort : 0
        onCategoryChosen: slug => page.feed.controller.requestCategory(slug)
        onSortChosen: sort => page.feed.controller.requestSort(sort)
        onMoreWanted: page.feed.controller.requestMore()
        onRetried: page.feed.controller.requestRefresh()
        onOpened: slug => page.actions.openCourse(slug)
        onAddedToCart: id => page.actions.addToCart(id)
        onLinkCopied: slug => page.actions.copyLink(slug)
    }
}
