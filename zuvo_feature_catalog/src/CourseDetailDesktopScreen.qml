pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Catalog

// "/courses/:slug".
Item {
    id: page

    required property CourseDetailActions actions
    readonly property CourseDetailPage detail: actions ? actions.detail : null
    property zuvoFailure noFailure

    // A notice or action failure, announced once after the frame that shows it.
    readonly property string pending: detail ? detail.notice + detail.failureText : ""
    onPendingChanged: if (pending !== "") announceLater.start()
    Timer {
        id: announceLater
        interval: 0
        onTriggered: {
            if (!page.detail || page.pending === "")
                return;
            ZuvoSnack.announce(page.detail.failureText, page.detail.notice);
            page.actions.noticeShown();
        }
    }

    CourseDetailDesktopView {
        anchors.fill: parent
        loading: page.detail ? page.detail.loading : true
        failure: page.detail ? page.detail.failure : page.noFailure
        course: page.detail ? page.detail.course : ({})
        chapters: page.detail ? page.detail.chapters : 0
        exams: page.detail ? page.detail.exams : 0
        parts: page.detail ? page.detail.parts : 0
        reviews: page.detail ? page.detail.reviews : ({})
        reviewEntries: page.detail ? page.detail.reviewEntries : 0
        writing: page.detail ? page.detail.writing : false
        submitting: page.detail ? page.detail.submitting : false
        tab: page.actions ? page.actions.tab : 0
        onTabChosen: index => page.actions.selectTab(index)
        onBrowse: page.actions.backToCatalogue()
        onAction: page.actions.mainAction()
        onAddToCart: page.actions.addToCart()
        onAddBundle: page.actions.addBundle()
        onLessonOpened: id => page.actions.openLesson(id)
        onQuizOpened: id => page.actions.openQuiz(id)
        onRetried: page.actions.retry()
        onReviewSubmitted: (rating, text) => page.actions.submitReview(rating, text)
        onReviewSortChosen: index => page.actions.sortReviews(index)
        onMoreReviews: page.actions.moreReviews()
    }
}
