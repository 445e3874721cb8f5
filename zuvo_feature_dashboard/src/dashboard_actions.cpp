/*
 * Turns the dashboard's taps into routes and creates its screen model when the host offers a
 * container. The navigation methods work without that model.
 */
#include "zuvo_feature_dashboard/src/dashboard_actions.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_dashboard/src/dashboard_pages.h"
#include "zuvo_feature_dashboard/src/home_screen.h"

namespace zuvo::feature::dashboard {

using core::ZuvoRoutes;

DashboardActions::DashboardActions(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        screen_ = new DashboardScreenModel(*ref(), this);
    }
}

void DashboardActions::resume(const domain::ContinueLearning& item) {
    if (item.lastLessonId) {
        push(ZuvoRoutes::lesson(item.courseSlug, QString::number(*item.lastLessonId)));
    } else {
        push(ZuvoRoutes::course(item.courseSlug));
    }
}

void DashboardActions::resume(const QString& courseSlug, qint64 lessonId) {
    domain::ContinueLearning item;
    item.courseSlug = courseSlug;
    // -1 leaves the lesson unset, so the other overload opens the course page; 0 or more, such as
    // 12, opens that lesson.
    if (lessonId >= 0) {
        item.lastLessonId = lessonId;
    }
    resume(item);
}

void DashboardActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void DashboardActions::openPart(const QString& sku) {
    push(ZuvoRoutes::part(sku));
}

void DashboardActions::openPost(const QString& slug) {
    push(ZuvoRoutes::post(slug));
}

void DashboardActions::openWorkshop(qint64 id) {
    push(ZuvoRoutes::workshop(QString::number(id)));
}

// Ties the QML screen to the factory for its page object, so the two are created as a pair.
const ui::PageType dashboardPage{"qrc:/qt/qml/Zuvo/Feature/Dashboard/DashboardDesktopScreen.qml",
                                 &ui::makePage<DashboardActions>};

} // namespace zuvo::feature::dashboard
