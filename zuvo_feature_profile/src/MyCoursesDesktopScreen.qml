pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Profile

// "/my-courses".
Item {
    id: page

    required property MyCoursesActions actions
    // Both null without a container: the loading face.
    readonly property MyCoursesController courses: actions.courses
    readonly property CertificatesController certificates: actions.certificates
    property myCoursesState _noCourses
    property certificatesState _noCertificates

    MyCoursesDesktopView {
        anchors.fill: parent
        coursesState: page.courses ? page.courses.state : page._noCourses
        courses: page.courses ? page.courses.courses : null
        certificatesState: page.certificates ? page.certificates.state : page._noCertificates
        onFilterSelected: (index) => page.courses.selectIndex(index)
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onLessonOpened: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
        onBrowseRequested: page.actions.browseCatalogue()
        onSignInRequested: page.actions.signIn()
        onCertificatesRequested: page.actions.openCertificates()
    }
}
