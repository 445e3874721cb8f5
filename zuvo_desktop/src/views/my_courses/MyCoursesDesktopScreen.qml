import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/my-courses".
Item {
    id: page

    required property PageActions actions
    readonly property var courses: actions ? actions.courses : null
    readonly property var certificates: actions ? actions.certificates : null

    MyCoursesDesktopView {
        anchors.fill: parent
        coursesState: page.courses ? page.courses.state : undefined
        certificatesState: page.certificates ? page.certificates.state : undefined
        onFilterSelected: (index) => page.courses.selectIndex(index)
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onLessonOpened: (slug, lessonId) => page.actions.openLesson(slug, lessonId)
        onBrowseRequested: page.actions.browseCatalogue()
        onSignInRequested: page.actions.signIn()
        onCertificatesRequested: page.actions.openCertificates()
    }
}
