/*
 * Declares the object the catalogue screen calls for its actions and through which it reaches the
 * shared CoursesFeed.
 */
#pragma once

#include "zuvo_feature_catalog/src/courses_feed.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::catalog {

// "/courses": the page object of CoursesDesktopScreen.
class CoursesActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::catalog::CoursesFeed* feed READ feed CONSTANT)
public:
    using ui::PageObject::PageObject;
    // Null when the page has no ref, so callers have to check it.
    CoursesFeed* feed() const;
    Q_INVOKABLE void openCourse(const QString& slug);
    // Returns at once; the outcome is announced later through the snack queue.
    Q_INVOKABLE void addToCart(qint64 courseId);
    Q_INVOKABLE void copyLink(const QString& slug);
};

} // namespace zuvo::feature::catalog
