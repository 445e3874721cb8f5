pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog

// Beside the list: the most-read posts, the newsletter and the latest comments, in one card.
ZuvoCard {
    id: root

    signal openPost(string slug)
    signal subscribe(string email)

    property RowList popular
    property RowList recent
    property newsletterForm newsletter

    bordered: true
    radius: 18
    padding: 16
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        width: parent.width
        spacing: 18

        PopularPanel {
            visible: root.popular !== null && root.popular.count > 0
            width: parent.width
            posts: root.popular
            onOpen: (slug) => root.openPost(slug)
        }
        NewsletterPanel {
            width: parent.width
            submitting: root.newsletter.submitting
            accepted: root.newsletter.accepted
            errorText: root.newsletter.error
            onSubscribe: (email) => root.subscribe(email)
        }
        RecentCommentsPanel {
            visible: root.recent !== null && root.recent.count > 0
            width: parent.width
            comments: root.recent
            onOpen: (slug) => root.openPost(slug)
        }
    }
}
