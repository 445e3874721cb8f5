pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// One post: breadcrumb, cover, title, byline, the article in sections, related posts and the
// comments; a table of contents beside the article on wide windows with at least three
// headings. Scrolling reports how far the article was read and marks the section read.
Item {
    id: root

    signal back()
    signal depth(int pct)
    signal comment(string body)
    signal retry()
    signal copyLink()
    signal watchVideo()
    signal openPost(string slug)
    // The answer to the last `comment`.
    signal commentDone(bool accepted)

    property postFace face
    property postComments comments
    // Related posts, the comments, the article's parts and its headed parts.
    property RowList related
    property RowList commentEntries
    property RowList sections
    property RowList headings

    property int activeIndex: -1
    readonly property int headedCount: headings ? headings.count : 0
    readonly property bool narrow: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property bool tocShown: !narrow && headedCount >= 3
    readonly property Flickable scroller: columns.mainScroll

    // The parts changed: nothing is marked until the reading line is measured again.
    function _partsChanged() {
        activeIndex = -1
        // Qt.callLater: the 6.4 linter takes it for a property.
        Qt.callLater(root._track) // qmllint disable type
    }

    // First load.
    Flickable {
        visible: root.face.loading
        anchors.fill: parent
        contentHeight: waiting.height
        Column {
            id: waiting
            width: Math.min(720, parent.width)
            x: (parent.width - width) / 2
            spacing: 16
            Shimmer { width: parent.width; height: 300; radius: 15 }
            Shimmer { width: parent.width; height: 28; radius: 8 }
            Shimmer { width: parent.width; height: 240; radius: 15 }
        }
    }

    // A Repeater, not a Loader: a Loader cannot make a bound component on Qt 6.4.
    Repeater {
        model: !root.face.loading && root.face.failed ? 1 : 0
        Item {
            objectName: "postFailure"
            anchors.fill: parent
            FailureView {
                width: Math.min(460, parent.width)
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                failure: root.face.failure
                retry: true
                onRetried: root.retry()
            }
        }
    }

    DesktopColumns {
        id: columns
        visible: !root.face.loading && root.face.hasPost
        anchors.fill: parent
        stacked: root.narrow
        asideWidth: root.tocShown ? 250 : 0
        gap: root.tocShown ? 24 : 0
        main: articleColumn
        aside: tocHolder
    }

    Connections {
        target: root.scroller
        function onContentYChanged() { root._onScroll() }
        function onContentHeightChanged() { root._track() }
        function onHeightChanged() { root._track() }
    }

    Item {
        id: articleColumn
        implicitHeight: article.implicitHeight + 8

        Column {
            id: article
            objectName: "article"
            width: Math.min(720, parent.width)
            x: (parent.width - width) / 2
            spacing: 16

            PostBreadcrumb {
                width: parent.width
                title: root.face.post.title
                onBack: root.back()
            }
            PostCover {
                width: parent.width
                post: root.face.post
                onWatch: root.watchVideo()
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.face.post.title
                style: ZuvoTheme.text.titleLarge.withSize(19).withWeight(Font.Bold)
            }
            Item {
                width: parent.width
                height: Math.max(byline.implicitHeight, copy.implicitHeight)
                PostByline {
                    id: byline
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    author: root.face.post.author
                    meta: root.face.post.meta
                    nameSize: 13
                }
                ZuvoButton {
                    id: copy
                    objectName: "copyLink"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: "کپی لینک"
                    icon: "link"
                    variant: ZuvoButton.Outlined
                    size: ZuvoButton.Compact
                    onClicked: root.copyLink()
                }
            }
            Repeater {
                id: sectionBodies
                model: root.sections
                onItemAdded: root._partsChanged()
                onItemRemoved: root._partsChanged()
                ArticleBody {
                    width: article.width
                }
            }
            RelatedPosts {
                width: parent.width
                posts: root.related
                categoryTitle: root.face.categoryTitle
                onOpen: (slug) => root.openPost(slug)
            }
            CommentThread {
                id: thread
                width: parent.width
                comments: root.comments
                entries: root.commentEntries
                canComment: root.face.canComment
                onComment: (body) => root.comment(body)
            }
        }
    }

    Item {
        id: tocHolder
        implicitHeight: toc.visible ? toc.implicitHeight : 0
        ArticleToc {
            id: toc
            visible: root.tocShown
            width: parent.width
            entries: root.headings
            activeIndex: root.activeIndex
            onChosen: (i) => root._scrollTo(i)
        }
    }

    onCommentDone: (accepted) => thread.commentDone(accepted)

    NumberAnimation {
        id: scrollAnimation
        target: root.scroller
        property: "contentY"
        duration: ZuvoMotion.respecting(180)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZuvoMotion.standard
    }

    // The headed sections' bodies, in order.
    function _headedItems() {
        const items = []
        for (let i = 0; i < sectionBodies.count; ++i) {
            const item = sectionBodies.itemAt(i) as ArticleBody
            if (item && item.headed)
                items.push(item)
        }
        return items
    }

    function _onScroll() {
        const s = scroller
        if (!s || !columns.visible)
            return
        const maxOffset = s.contentHeight - s.height
        for (const m of ArticleReader.milestones(s.contentY, maxOffset))
            root.depth(m)
        _track()
    }

    function _track() {
        const s = scroller
        if (!s || headedCount === 0 || s.height <= 0)
            return
        const line = s.mapToItem(null, 0, 0).y + 120
        const tops = _headedItems().map(item => item.height > 0
                                        ? item.mapToItem(null, 0, 0).y : NaN)
        const atEnd = s.contentY >= s.contentHeight - s.height - 1
        const next = ArticleReader.activeSection(tops, line, atEnd)
        if (next !== activeIndex)
            activeIndex = next
    }

    function _scrollTo(i) {
        const item = _headedItems()[i]
        if (!item)
            return
        const target = item.mapToItem(scroller.contentItem, 0, 0).y
        const maxY = Math.max(0, scroller.contentHeight - scroller.height)
        scrollAnimation.stop()
        scrollAnimation.to = Math.min(maxY, Math.max(0, target))
        scrollAnimation.start()
    }
}
