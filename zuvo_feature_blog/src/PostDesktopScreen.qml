pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Blog

// "/blog/:slug".
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property PostPage actions
    property postFace noFace
    property postComments noComments

    PostDesktopView {
        id: view
        objectName: "postView"
        anchors.fill: parent
        face: page.actions ? page.actions.face : page.noFace
        comments: page.actions ? page.actions.comments : page.noComments
        related: page.actions ? page.actions.related : null
        commentEntries: page.actions ? page.actions.commentEntries : null
        sections: page.actions ? page.actions.sections : null
        headings: page.actions ? page.actions.headings : null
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
