#pragma once

#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_dashboard/src/held_controller.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

// The campaign banners of one placement, in the service's order.
class BannerController : public HeldController {
    Q_OBJECT

public:
    // Queues the first load.
    BannerController(state::Ref ref, QString placement);

    const QList<domain::CampaignBanner>& state() const { return state_; }
    const QString& placement() const { return placement_; }

    // Without a port the list stays as it is; a failed load empties it.
    QCoro::Task<> refresh();

private:
    state::Ref ref_;
    QString placement_;
    QList<domain::CampaignBanner> state_;
};

// One controller per placement, kept for the run.
inline const state::Family<std::shared_ptr<BannerController>, QString> bannerProvider{
    "bannerProvider",
    [](state::Ref& ref, const QString& placement) {
        return holdController<BannerController>(ref, placement);
    },
    state::Disposal::keepAlive};

} // namespace zuvo::feature::dashboard
