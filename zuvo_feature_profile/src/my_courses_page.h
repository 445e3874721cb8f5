#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::profile {

// "/my-courses": the enrolled courses and the certificates banner.
class MyCoursesActions : public zuvo::ui::PageActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QObject* courses READ courses CONSTANT)
    Q_PROPERTY(QObject* certificates READ certificates CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* courses() const;
    QObject* certificates() const;
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openLesson(const QString& courseSlug, qint64 lessonId);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCertificates() { push(QStringLiteral("/certificates")); }
};

} // namespace zuvo::feature::profile
