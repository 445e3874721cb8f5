/*
 * Gathers three changing inputs, the account's copies controller, the cap and its setter, into one
 * state with one change signal. Actions go to whichever copies controller was followed last.
 * Choosing a cap runs the setter first and lists the copies again afterwards.
 */
#include "zuvo_feature_learn/src/downloads_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_learn/src/downloads_rows.h"

#include <QPointer>

namespace zuvo::feature::learn {

// Before a controller is followed, the copies are a default DownloadsState.
DownloadsCapState DownloadsCapController::state() const {
    return {controller_ ? controller_->state() : DownloadsState{}, cap_, setter_.has_value()};
}

void DownloadsCapController::follow(std::shared_ptr<DownloadsController> c) {
    controller_ = std::move(c);
    emit stateChanged();
}

void DownloadsCapController::followCap(qint64 cap) {
    cap_ = cap;
    emit stateChanged();
}

void DownloadsCapController::followSetter(std::optional<SetCacheCap> setter) {
    setter_ = std::move(setter);
    emit stateChanged();
}

void DownloadsCapController::refresh() {
    core::runOn(controller_, &DownloadsController::refresh, "downloads refresh");
}

void DownloadsCapController::remove(qint64 lessonId) {
    core::runOn(
        controller_, [lessonId](DownloadsController& c) { return c.remove(lessonId); },
        "download removal");
}

void DownloadsCapController::removeAll() {
    core::runOn(controller_, &DownloadsController::removeAll, "downloads removal");
}

// An index outside the choices is ignored, -1 included; index 2 stands for 20 GiB.
void DownloadsCapController::chooseCap(int index) {
    if (index >= 0 && index < cacheCapChoices().size() && setter_) {
        core::runDetached(setCap(cacheCapChoices()[index]), "cache cap");
    }
}

QCoro::Task<> DownloadsCapController::setCap(qint64 bytes) {
    QPointer self = this;
    // Copied because followSetter() may replace the member while the store is suspended.
    const auto setter = setter_;
    if (!setter) {
        co_return;
    }
    // A failed store is swallowed, so the list is still refreshed afterwards.
    try {
        auto store = (*setter)(bytes);
        co_await std::move(store);
    } catch (...) {
    }
    if (!self) {
        co_return;
    }
    // Copies the new cap removed go from the list.
    if (auto controller = controller_) {
        // The local `controller` keeps its object alive across the await, even if follow()
        // switches to another one.
        auto refresh = controller->refresh();
        co_await std::move(refresh);
    }
}

} // namespace zuvo::feature::learn
