pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// The post list (a featured card, then two columns of cards) beside the blog's aside; the
// aside goes under the list on the narrowest windows.
Item {
    id: root

    signal openPost(string slug)
    signal loadMore()
    signal retry()
    signal subscribe(string email)

    property blogStatus status
    property newsletterForm newsletter
    // The cards after the featured one, the most-read posts and the latest comments.
    property RowList grid
    property RowList popular
    property RowList recent

    DesktopColumns {
        anchors.fill: parent
        stacked: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
        asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 250)
        gap: 22
        main: mainHolder
        aside: asideColumn
    }

    // The scroll bar runs along the end edge (the left): the cards keep clear of it.
    Item {
        id: mainHolder
        implicitHeight: mainColumn.implicitHeight

    Column {
        id: mainColumn
        objectName: "blogMain"
        x: 14
        width: parent.width - 14
        spacing: 18

        // First load: the featured card and four cards, shimmering.
        Column {
            visible: root.status.loading
            width: parent.width
            spacing: 18
            Shimmer { width: parent.width; height: 260; radius: 18 }
            BlogGrid {
                width: parent.width
                model: 4
                delegate: Shimmer { implicitHeight: 230; radius: 15 }
            }
        }

        Item {
            visible: root.status.failed || root.status.empty
            width: parent.width
            height: message.height + 40
            Item {
                id: message
                width: Math.min(460, parent.width)
                height: childrenRect.height
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
                Repeater {
                    model: root.status.failed ? 1 : 0
                    FailureView {
                        width: message.width
                        failure: root.status.failure
                        retry: true
                        onRetried: root.retry()
                    }
                }
                Repeater {
                    model: root.status.empty && !root.status.failed ? 1 : 0
                    EmptyState {
                        width: message.width
                        objectName: "blogEmpty"
                        icon: "article"
                        title: "هنوز مطلبی منتشر نشده است"
                    }
                }
            }
        }

        Repeater {
            objectName: "featuredSlot"
            model: root.status.hasFeatured && !root.status.loading ? 1 : 0
            FeaturedPostCard {
                width: mainColumn.width
                post: root.status.featured
                onOpen: (slug) => root.openPost(slug)
            }
        }

        BlogGrid {
            objectName: "blogGrid"
            visible: !root.status.loading && count > 0
            width: parent.width
            model: root.grid
            delegate: BlogGridCard {
                onOpen: (slug) => root.openPost(slug)
            }
        }

        Item {
            visible: root.status.hasMore && !root.status.loading && !root.status.failed
            width: parent.width
            height: more.implicitHeight + 8
            ZuvoButton {
                id: more
                objectName: "loadMore"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "نمایش بیشتر"
                variant: ZuvoButton.Outlined
                busy: root.status.loadingMore
                onClicked: root.loadMore()
            }
        }
    }

    }

    BlogAside {
        id: asideColumn
        popular: root.popular
        recent: root.recent
        newsletter: root.newsletter
        onOpenPost: (slug) => root.openPost(slug)
        onSubscribe: (email) => root.subscribe(email)
    }
}
