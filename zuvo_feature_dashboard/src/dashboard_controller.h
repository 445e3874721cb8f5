#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_dashboard/src/held_controller.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

// The personal dashboard: the last loaded summary, or the empty one while loading or failed.
struct HomeState {
    domain::HomeSummary summary{};
    bool loading = true;
    core::FailurePtr failure{};

    // The first state and every reload's: the empty summary, loading.
    static HomeState loadingState() { return {}; }
};

class HomeController : public HeldController {
    Q_OBJECT

public:
    // Starts the first load at once.
    explicit HomeController(state::Ref ref);

    const HomeState& state() const { return state_; }

    // Shows the skeleton, then the answer; overlapping loads publish in the order they end.
    QCoro::Task<> refresh();

private:
    void publish(HomeState next);

    state::Ref ref_;
    HomeState state_;
};

// Kept for the run; the session host resets it with the account.
inline const state::Provider<std::shared_ptr<HomeController>> homeProvider{
    "homeProvider", [](state::Ref& ref) { return holdController<HomeController>(ref); }};

} // namespace zuvo::feature::dashboard
