/*
 * Presents the cap controller's state to QML as a summary and a list of rows. Every stateChanged
 * rebuilds the rows and then announces the change; the user's actions are passed on to the
 * controller, except opening a lesson, which pushes its route.
 */
#include "zuvo_feature_learn/src/downloads_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/learn_pages.h"

namespace zuvo::feature::learn {

DownloadsPage::DownloadsPage(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        controller_ = ref()->read(downloadsCapProvider);
    } else if (state::ProviderContainer* container = this->container()) {
        controller_ = container->read(downloadsCapProvider);
    } else {
        // Without account state: no copies, and the actions do nothing.
        controller_ = std::make_shared<DownloadsCapController>();
    }
    // Connected before the first follow(), which is called by hand because the controller may have
    // had its state long before this page existed.
    connect(controller_.get(), &DownloadsCapController::stateChanged, this, &DownloadsPage::follow);
    follow();
}

// Worked out afresh at each read, so nothing here can fall behind the controller.
DownloadsSummary DownloadsPage::summary() const {
    const DownloadsCapState state = controller_->state();
    return DownloadsSummary::of(state.copies, state.cap, state.capSettable);
}

void DownloadsPage::follow() {
    // The rows are set before the signal, so a handler of `changed` finds rows and summary in
    // step.
    rows_.set(downloadRows(controller_->state().copies));
    emit changed();
}

void DownloadsPage::refresh() {
    controller_->refresh();
}

void DownloadsPage::remove(qint64 lessonId) {
    controller_->remove(lessonId);
}

void DownloadsPage::removeAll() {
    controller_->removeAll();
}

void DownloadsPage::chooseCap(int index) {
    controller_->chooseCap(index);
}

void DownloadsPage::openDownload(const QString& courseSlug, qint64 lessonId) {
    push(core::ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Feature/Learn/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsPage>};

} // namespace zuvo::feature::learn
