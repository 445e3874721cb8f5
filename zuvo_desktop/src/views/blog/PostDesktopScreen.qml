import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/blog/:slug".
Item {
    id: page

    required property PageActions actions

    PostDesktopView {
        id: view
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ loading: true })
        onBack: page.actions.back()
        onDepth: (pct) => page.actions.depth(pct)
        onComment: (body) => page.actions.comment(body)
        onRetry: page.actions.retry()
        onCopyLink: page.actions.copyLink()
        onWatchVideo: page.actions.watchVideo()
        onOpenPost: (slug) => page.actions.openPost(slug)
    }
    Connections {
        target: page.actions
        function onCommentDone(accepted) { view.commentDone(accepted) }
    }
}
