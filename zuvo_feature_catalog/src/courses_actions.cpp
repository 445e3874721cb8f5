/*
 * Carries out what the catalogue page's user asks for: opening a course, adding it to the cart and
 * copying its link. List data comes from the shared feed, and the cart and link work is passed to
 * the free functions of courses_feed.
 */
#include "zuvo_feature_catalog/src/courses_actions.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_catalog/src/catalog_pages.h"
#include "zuvo_feature_catalog/src/courses_feed.h"

namespace zuvo::feature::catalog {

void CoursesActions::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

CoursesFeed* CoursesActions::feed() const {
    return ref() ? ref()->read(coursesFeedProvider).get() : nullptr;
}

void CoursesActions::addToCart(qint64 courseId) {
    if (ref()) {
        // The QPointer lets the coroutine notice that this page closed while the request ran.
        core::runDetached(addCourseFromList(*ref(), QPointer<QObject>(this), courseId),
                          "add to cart");
    }
}

void CoursesActions::copyLink(const QString& slug) {
    if (ref()) {
        copyCourseLink(*ref(), slug);
    }
}

// Pairs the QML screen with the factory for its page object.
const ui::PageType coursesPage{"qrc:/qt/qml/Zuvo/Feature/Catalog/CoursesDesktopScreen.qml",
                               &ui::makePage<CoursesActions>};

} // namespace zuvo::feature::catalog
