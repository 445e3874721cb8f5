pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Catalog

// "/courses".
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property CoursesPage actions
    property zuvoFailure noFailure

    CoursesDesktopView {
        anchors.fill: parent
        loading: page.actions ? page.actions.loading : true
        loadingMore: page.actions ? page.actions.loadingMore : false
        empty: page.actions ? page.actions.empty : false
        hasMore: page.actions ? page.actions.hasMore : false
        failure: page.actions ? page.actions.failure : page.noFailure
        cards: page.actions ? page.actions.cards : null
        categories: page.actions ? page.actions.categories : null
        category: page.actions ? page.actions.category : ""
        sort: page.actions ? page.actions.sort : 0
        onCategoryChosen: slug => page.actions.chooseCategory(slug)
        onSortChosen: sort => page.actions.chooseSort(sort)
        onMoreWanted: page.actions.loadMore()
        onRetried: page.actions.retry()
        onOpened: slug => page.actions.openCourse(slug)
        onAddedToCart: id => page.actions.addToCart(id)
        onLinkCopied: slug => page.actions.copyLink(slug)
    }
}
