/*
 * Connects the downloads screen to the shared screen model and turns a chosen lesson into a route
 * push.
 */
#include "zuvo_feature_learn/src/downloads_actions.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/learn_pages.h"

namespace zuvo::feature::learn {

// Prefers the page's ref, then its container, and gives null when there is neither. The raw
// pointer does not keep the model alive.
DownloadsScreenModel* DownloadsActions::screen() const {
    if (ref()) {
        return ref()->read(downloadsScreenProvider).get();
    }
    state::ProviderContainer* container = this->container();
    return container ? container->read(downloadsScreenProvider).get() : nullptr;
}

void DownloadsActions::openDownload(const QString& courseSlug, qint64 lessonId) {
    push(core::ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Feature/Learn/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsActions>};

} // namespace zuvo::feature::learn
