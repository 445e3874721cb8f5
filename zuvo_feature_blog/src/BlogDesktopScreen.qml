pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Blog

// "/blog".
Item {
    id: page

    required property BlogActions actions

    BlogDesktopView {
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ loading: true })
        grid: page.actions ? page.actions.grid : null
        onOpenPost: (slug) => page.actions.openPost(slug)
        onLoadMore: page.actions.loadMore()
        onRetry: page.actions.retry()
        onSubscribe: (email) => page.actions.subscribe(email)
    }
}
