#pragma once

#include "zuvo_feature_profile/src/certificates_state.h"
#include "zuvo_feature_profile/src/my_courses_state.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::profile {

// "/my-courses": the enrolled courses and the certificates banner.
class MyCoursesActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::MyCoursesController* courses READ courses CONSTANT)
    Q_PROPERTY(
        zuvo::feature::profile::CertificatesController* certificates READ certificates CONSTANT)
public:
    using ui::PageObject::PageObject;
    MyCoursesController* courses() const;
    CertificatesController* certificates() const;
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openLesson(const QString& courseSlug, qint64 lessonId);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCertificates() { push(QStringLiteral("/certificates")); }
};

} // namespace zuvo::feature::profile
