pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Profile

// "/my-courses".
Item {
    id: page

    required property MyCoursesPage actions

    MyCoursesDesktopView {
        anchors.fill: parent
        coursesState: page.actions.coursesState
        courses: page.actions.courses
        certificatesState: page.actions.certificatesState
        onFilterSelected: (index) => page.actions.selectFilter(index)
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onLessonOpened: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
        onBrowseRequested: page.actions.browseCatalogue()
        onSignInRequested: page.actions.signIn()
        onCertificatesRequested: page.actions.openCertificates()
    }
}
