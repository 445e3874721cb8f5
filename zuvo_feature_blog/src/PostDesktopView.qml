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

    property var view: ({ loading: true })

    readonly property string articleText: view.article || ""
    property var sections: []
    readonly property var headed: sections.filter(s => s.headed)
    property int activeIndex: -1
    readonly property bool narrow: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property bool tocShown: !narrow && headed.length >= 3
    readonly property Flickable scroller: columns.mainScroll

    onArticleTextChanged: {
        sections = ArticleReader.sections(articleText)
        activeIndex = -1
        // Qt.callLater: the 6.4 linter takes it for a property.
        Qt.callLater(root._track) // qmllint disable type
    }

    // First load.
    Flickable {
        visible: root.view.loading === true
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
        model: root.view.loading !== true && root.view.failed === true ? 1 : 0
        Item {
            objectName: "postFailure"
            anchors.fill: parent
            FailureView {
                width: Math.min(460, parent.width)
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                failure: root.view.failure
                retry: true
                onRetried: root.retry()
            }
        }
    }

    DesktopColumns {
        id: columns
        visible: root.view.loading !== true && root.view.hasPost === true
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
                title: root.view.title || ""
                onBack: root.back()
            }
            PostCover {
                width: parent.width
                post: root.view
                onWatch: root.watchVideo()
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.view.title || ""
                style: ZuvoTheme.text.titleLarge.withSize(19).withWeight(Font.Bold)
            }
            Item {
                width: parent.width
                height: Math.max(byline.implicitHeight, copy.implicitHeight)
                PostByline {
                    id: byline
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    author: root.view.author || ""
                    meta: root.view.meta || ""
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
                ArticleBody {
                    required property var modelData
                    required property int index
                    objectName: "section" + index
                    width: article.width
                    text: modelData.text
                }
            }
            RelatedPosts {
                width: parent.width
                posts: root.view.related || []
                categoryTitle: root.view.categoryTitle || ""
                onOpen: (slug) => root.openPost(slug)
            }
            CommentThread {
                id: thread
                width: parent.width
                comments: root.view.comments || ({})
                canComment: root.view.canComment === true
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
            entries: root.headed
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
        for (let i = 0; i < sections.length; ++i) {
            if (sections[i].headed)
                items.push(sectionBodies.itemAt(i))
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
        if (!s || headed.length === 0 || s.height <= 0)
            return
        const line = s.mapToItem(null, 0, 0).y + 120
        const tops = _headedItems().map(item => item && item.height > 0
                                        ? item.mapToItem(null, 0, 0).y : null)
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
