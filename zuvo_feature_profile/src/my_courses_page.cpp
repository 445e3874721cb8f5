/*
 * Mirrors two controllers of the container, courses and certificates, into one page and merges
 * their changes into a single `changed` signal. The subscriptions hand over the current controller
 * and hold() swaps it in. Getters fall back to default states or null while there is no
 * controller, and user actions become filter choices or navigation.
 */
#include "zuvo_feature_profile/src/my_courses_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_profile/src/profile_pages.h"

namespace zuvo::feature::profile {

using core::ZuvoRoutes;

namespace {

// Keeps `held` at the container's controller, following its changes into `page.changed`.
template <class C>
void hold(MyCoursesPage* page, std::shared_ptr<C>& held, QMetaObject::Connection& connection,
          std::shared_ptr<C> now) {
    // The same controller again keeps its connection, so its changes are not signalled twice.
    if (now == held) {
        return;
    }
    // Cut before the swap: someone else may still own the old controller, and its later changes
    // must not reach this page.
    QObject::disconnect(connection);
    held = std::move(now);
    if (held) {
        connection = QObject::connect(held.get(), &C::stateChanged, page, &MyCoursesPage::changed);
    }
    // The swap itself changes what the getters return, even if the new controller stays quiet or
    // is null.
    emit page->changed();
}

} // namespace

MyCoursesPage::MyCoursesPage(ui::PageHost& host) : ui::PageObject(host) {
    // Without a container nothing is subscribed and both controllers stay null, which leaves the
    // getters at their defaults.
    if (!ref()) {
        return;
    }
    watching_.push_back(ref()->subscribe(
        myCoursesProvider,
        [this](const std::shared_ptr<MyCoursesController>& now) {
            hold(this, courses_, coursesChanged_, now);
        },
        true));
    watching_.push_back(ref()->subscribe(
        certificatesProvider,
        [this](const std::shared_ptr<CertificatesController>& now) {
            hold(this, certificates_, certificatesChanged_, now);
        },
        true));
}

MyCoursesState MyCoursesPage::coursesState() const {
    return courses_ ? courses_->state() : MyCoursesState{};
}

ui::GadgetListModelBase* MyCoursesPage::courses() const {
    return courses_ ? courses_->courses() : nullptr;
}

CertificatesState MyCoursesPage::certificatesState() const {
    return certificates_ ? certificates_->state() : CertificatesState{};
}

void MyCoursesPage::selectFilter(int index) {
    if (courses_) {
        courses_->selectIndex(index);
    }
}

void MyCoursesPage::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void MyCoursesPage::openLesson(const QString& courseSlug, qint64 lessonId) {
    // The numeric id is written as decimal text for the route, so 42 becomes "42".
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType myCoursesPage{"qrc:/qt/qml/Zuvo/Feature/Profile/MyCoursesDesktopScreen.qml",
                                 &ui::makePage<MyCoursesPage>};

} // namespace zuvo::feature::profile
