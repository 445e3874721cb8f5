#include "zuvo_feature_profile/src/my_courses_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_profile/src/certificates_state.h"
#include "zuvo_feature_profile/src/my_courses_state.h"
#include "zuvo_feature_profile/src/profile_pages.h"

namespace zuvo::feature::profile {

using core::ZuvoRoutes;

MyCoursesController* MyCoursesActions::courses() const {
    return ref() ? ref()->read(myCoursesProvider).get() : nullptr;
}

CertificatesController* MyCoursesActions::certificates() const {
    return ref() ? ref()->read(certificatesProvider).get() : nullptr;
}

void MyCoursesActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void MyCoursesActions::openLesson(const QString& courseSlug, qint64 lessonId) {
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType myCoursesPage{"qrc:/qt/qml/Zuvo/Feature/Profile/MyCoursesDesktopScreen.qml",
                                 &ui::makePage<MyCoursesActions>};

} // namespace zuvo::feature::profile
