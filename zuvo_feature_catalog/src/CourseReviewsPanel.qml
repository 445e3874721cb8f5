pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Catalog

// The reviews tab: heading with the count, the composer (or the posted review), the order,
// the reviews with their replies and the way to more.
ZuvoCard {
    id: root

    signal submitted(int rating, string text)
    signal sortChosen(int index)
    signal moreWanted()

    property courseReviewsFace reviews
    // CourseReviewPost rows.
    property RowList entries
    property bool busy: false

    // The composer's own state.
    property int rating: 0
    property bool attempted: false
    property string draft
    // Shown once a submission was tried: the first thing wrong with the draft.
    readonly property string problem: !attempted ? ""
                                      : rating < 1 ? "لطفاً امتیاز خود را انتخاب کنید"
                                      : draft.trim().length < 10 ? "دیدگاه باید دست‌کم 10 نویسه باشد"
                                      : ""

    radius: 16
    padding: 18
    bordered: true
    implicitHeight: column.implicitHeight + 36

    Column {
        id: column
        width: root.width - 36
        spacing: 14

        ZuvoLabel {
            objectName: "reviewsHeading"
            anchors.left: parent.left
            text: root.reviews.heading
            style: ZuvoTheme.text.titleSmall.withSize(15).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }

        Rectangle {
            objectName: "postedReview"
            visible: root.reviews.posted
            width: parent.width
            radius: 12
            color: ZuvoTheme.neutral.warningBg
            height: postedColumn.implicitHeight + 24
            Column {
                id: postedColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Item {
                    width: parent.width
                    height: Math.max(postedStars.height, postedBadge.height)
                    StarRating {
                        id: postedStars
                        anchors.left: parent.left
                        value: root.reviews.postedRating
                        size: 14
                    }
                    ZuvoBadge {
                        id: postedBadge
                        anchors.right: parent.right
                        label: root.reviews.postedStatus
                        statusStyle: ZuvoTheme.colors.tint("warning") // the palette's primary pair
                    }
                }
                ZuvoLabel {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: root.reviews.postedBody
                }
            }
        }

        Row {
            objectName: "composer"
            visible: !root.reviews.posted && root.reviews.canWrite
            width: parent.width
            spacing: 12
            Rectangle {
                width: 38
                height: 38
                radius: 19
                color: ZuvoTheme.neutral.chipNeutral
                ZuvoIcon { anchors.centerIn: parent; name: "person"; size: 22; color: ZuvoTheme.neutral.muted }
            }
            Column {
                width: parent.width - 50
                spacing: 10
                ZuvoTextField {
                    objectName: "reviewField"
                    width: parent.width
                    hint: "دیدگاه خود را دربارهٔ این دوره بنویسید…"
                    minLines: 3
                    maxLines: 6
                    maxLength: 2000
                    text: root.draft
                    errorText: root.problem
                    onEdited: text => root.draft = text
                }
                Item {
                    width: parent.width
                    height: Math.max(stars.height, send.height)
                    StarRating {
                        id: stars
                        objectName: "reviewStars"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        editable: true
                        size: 22
                        value: root.rating
                        onRated: k => root.rating = k
                    }
                    ZuvoButton {
                        id: send
                        objectName: "sendReview"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: "ثبت دیدگاه"
                        size: ZuvoButton.Compact
                        busy: root.busy
                        enabled: !root.busy
                        onClicked: {
                            root.attempted = true;
                            if (root.problem === "" && !root.busy)
                                root.submitted(root.rating, root.draft);
                        }
                    }
                }
            }
        }

        TabStrip {
            objectName: "reviewOrder"
            anchors.left: parent.left
            visible: root.reviews.hasList
            labels: ["مفیدترین", "جدیدترین"]
            selectedIndex: root.reviews.sort
            onSelected: index => root.sortChosen(index)
        }

        ZuvoLabel {
            visible: reviewRows.count === 0
            text: "هنوز دیدگاهی ثبت نشده است"
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }

        Repeater {
            id: reviewRows
            model: root.entries
            delegate: Column {
                id: entry
                required property string author
                required property string body
                required property string date
                required property bool instructor
                required property int rating
                required property RowList replies
                width: column.width
                spacing: 10
                ThreadEntry {
                    width: parent.width
                    author: entry.author
                    body: entry.body
                    time: entry.date
                    statusLabel: entry.instructor ? "مدرس" : ""
                    statusStyle: ZuvoTheme.colors.tint("warning") // the palette's primary pair
                    rating: entry.rating
                }
                Repeater {
                    model: entry.replies
                    delegate: ThreadEntry {
                        id: reply
                        required author
                        required body
                        required property string date
                        required property bool instructor
                        width: entry.width
                        time: reply.date
                        statusLabel: reply.instructor ? "مدرس" : ""
                        statusStyle: ZuvoTheme.colors.tint("warning") // the palette's primary pair
                        indent: true
                    }
                }
                Rectangle { width: parent.width; height: 1; color: ZuvoTheme.neutral.hairline }
            }
        }

        FailureView {
            visible: !root.reviews.failure.isNone
            width: parent.width
            compact: true
            failure: root.reviews.failure
            retry: true
            onRetried: root.moreWanted()
        }
        ZuvoButton {
            objectName: "moreReviews"
            visible: root.reviews.hasMore
            width: parent.width
            expand: true
            variant: ZuvoButton.Outlined
            label: "بیشتر"
            busy: root.reviews.loadingMore
            enabled: !root.reviews.loadingMore
            onClicked: root.moreWanted()
        }
    }
}
