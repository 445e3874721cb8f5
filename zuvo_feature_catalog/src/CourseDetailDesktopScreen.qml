pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Catalog

// "/courses/:slug".
Item {
    id: page

    // Null for a moment while the router lets the page go.
    required property CourseDetailPage actions
    property zuvoFailure noFailure
    property courseFace noCourse
    property courseReviewsFace noReviews

    CourseDetailDesktopView {
        anchors.fill: parent
        loading: page.actions ? page.actions.loading : true
        failure: page.actions ? page.actions.failure : page.noFailure
        course: page.actions ? page.actions.course : page.noCourse
        chapters: page.actions ? page.actions.chapters : null
        exams: page.actions ? page.actions.exams : null
        parts: page.actions ? page.actions.parts : null
        includes: page.actions ? page.actions.includes : null
        reviews: page.actions ? page.actions.reviews : page.noReviews
        reviewEntries: page.actions ? page.actions.reviewEntries : null
        writing: page.actions ? page.actions.writing : false
        submitting: page.actions ? page.actions.submitting : false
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
