/*
 * Loads one placement's banners and announces the new list through stateChanged.
 */
#include "zuvo_feature_dashboard/src/banner_controller.h"

#include "zuvo_core/src/detached.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::dashboard {

BannerController::BannerController(state::Ref ref, QString placement)
    : ref_(std::move(ref)), placement_(std::move(placement)) {
    // Waits for the event loop, so the constructor has returned before loading starts.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "banner load"); });
}

QCoro::Task<> BannerController::refresh() {
    QPointer<BannerController> self(this);
    auto repository = ref_.read(bannerRepositoryProvider);
    if (!repository) {
        co_return;
    }
    auto bannersTask = repository->banners(placement_);
    auto result = co_await std::move(bannersTask);
    // The controller may be gone after the wait; `self` is tested first because released() needs a
    // living object.
    if (!self || released()) {
        co_return;
    }
    state_ = result.isOk() ? std::move(result).value() : QList<domain::CampaignBanner>{};
    emit stateChanged();
}

} // namespace zuvo::feature::dashboard
