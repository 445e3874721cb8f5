#pragma once

#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace zuvo::feature::profile {

// The page object of MyCoursesDesktopScreen ("/my-courses"): the enrolled courses and the
// certificates banner, of the controllers the container holds now (new ones after the account
// changes). Without a container: the loading face.
class MyCoursesPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::MyCoursesState coursesState READ coursesState NOTIFY changed)
    // The EnrolledCourseCard rows under the filter; none without a container.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* courses READ courses NOTIFY changed)
    Q_PROPERTY(zuvo::feature::profile::CertificatesState certificatesState READ certificatesState
                   NOTIFY changed)
public:
    explicit MyCoursesPage(ui::PageHost& host);

    MyCoursesState coursesState() const;
    ui::GadgetListModelBase* courses() const;
    CertificatesState certificatesState() const;

    // 0 all, 1 learning, 2 completed.
    Q_INVOKABLE void selectFilter(int index);
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openLesson(const QString& courseSlug, qint64 lessonId);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCertificates() { push(QStringLiteral("/certificates")); }

signals:
    void changed();

private:
    std::shared_ptr<MyCoursesController> courses_;
    std::shared_ptr<CertificatesController> certificates_;
    QMetaObject::Connection coursesChanged_, certificatesChanged_;
    std::vector<state::Subscription> watching_;
};

} // namespace zuvo::feature::profile
