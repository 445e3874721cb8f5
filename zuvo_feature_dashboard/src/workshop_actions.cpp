/*
 * Builds the page object behind a workshop's route: the id in the route goes to a screen model
 * that does the loading, and lesson links go to the router.
 */
#include "zuvo_feature_dashboard/src/workshop_actions.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_dashboard/src/dashboard_pages.h"
#include "zuvo_feature_dashboard/src/workshop_screen.h"

namespace zuvo::feature::dashboard {

WorkshopActions::WorkshopActions(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        // Parented to this page, so the model is deleted with it; the empty clock selects the
        // system time.
        screen_ = new WorkshopScreenModel(*ref(), param("id").toLongLong(), {}, this);
    }
}

void WorkshopActions::openLesson(const QString& courseSlug, qint64 lessonId) {
    push(core::ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType workshopPage{"qrc:/qt/qml/Zuvo/Feature/Dashboard/WorkshopScreen.qml",
                                &ui::makePage<WorkshopActions>};

} // namespace zuvo::feature::dashboard
