import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/blog".
Item {
    id: page

    required property PageActions actions

    BlogDesktopView {
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ loading: true })
        onOpenPost: (slug) => page.actions.openPost(slug)
        onLoadMore: page.actions.loadMore()
        onRetry: page.actions.retry()
        onSubscribe: (email) => page.actions.subscribe(email)
    }
}
