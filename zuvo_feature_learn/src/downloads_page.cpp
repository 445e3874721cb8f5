#include "zuvo_feature_learn/src/downloads_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/learn_pages.h"

namespace zuvo::feature::learn {

DownloadsPage::DownloadsPage(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        controller_ = ref()->read(downloadsCapProvider);
    } else if (state::ProviderContainer* container = this->container()) {
        controller_ = container->read(downloadsCapProvider);
    }
    if (controller_) {
        connect(controller_.get(), &DownloadsCapController::stateChanged, this,
                &DownloadsPage::follow);
    }
    follow();
}

DownloadsSummary DownloadsPage::summary() const {
    const DownloadsCapState state = controller_ ? controller_->state() : DownloadsCapState{};
    return DownloadsSummary::of(state.copies, state.cap, state.capSettable);
}

void DownloadsPage::follow() {
    rows_.set(controller_ ? downloadRows(controller_->state().copies) : QList<DownloadRow>{});
    emit changed();
}

void DownloadsPage::refresh() {
    if (controller_) {
        controller_->refresh();
    }
}

void DownloadsPage::remove(qint64 lessonId) {
    if (controller_) {
        controller_->remove(lessonId);
    }
}

void DownloadsPage::removeAll() {
    if (controller_) {
        controller_->removeAll();
    }
}

void DownloadsPage::chooseCap(int index) {
    if (controller_) {
        controller_->chooseCap(index);
    }
}

void DownloadsPage::openDownload(const QString& courseSlug, qint64 lessonId) {
    push(core::ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Feature/Learn/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsPage>};

} // namespace zuvo::feature::learn
