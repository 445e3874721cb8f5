pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Blog

// "/blog".
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property BlogPage actions
    property blogStatus noStatus
    property newsletterForm noNewsletter

    BlogDesktopView {
        anchors.fill: parent
        status: page.actions ? page.actions.status : page.noStatus
        newsletter: page.actions ? page.actions.newsletter : page.noNewsletter
        grid: page.actions ? page.actions.grid : null
        popular: page.actions ? page.actions.popular : null
        recent: page.actions ? page.actions.recent : null
        onOpenPost: (slug) => page.actions.openPost(slug)
        onLoadMore: page.actions.loadMore()
        onRetry: page.actions.retry()
        onSubscribe: (email) => page.actions.subscribe(email)
    }
}
