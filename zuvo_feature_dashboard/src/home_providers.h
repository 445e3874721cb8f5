#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::dashboard {

inline const auto homeRepositoryProvider =
    state::Provider<std::shared_ptr<data::HomeRepository>>::port("homeRepositoryProvider");

// The personal dashboard: the last loaded summary, or the empty one while loading or failed.
struct HomeState {
    domain::HomeSummary summary{};
    bool loading = true;
    core::FailurePtr failure{};

    // The first state and every reload's: the empty summary, loading.
    static HomeState loadingState() { return {}; }
};

class HomeController : public QObject {
    Q_OBJECT

public:
    // Starts the first load at once.
    explicit HomeController(state::Ref ref);

    const HomeState& state() const { return state_; }

    // Shows the skeleton, then the answer; overlapping loads publish in the order they end.
    QCoro::Task<> refresh();

    // Later answers are dropped.
    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    void publish(HomeState next);

    state::Ref ref_;
    HomeState state_;
    bool released_ = false;
};

// Kept for the run; the session host resets it with the account.
inline const state::Provider<std::shared_ptr<HomeController>> homeProvider{
    "homeProvider", [](state::Ref& ref) {
        auto c = std::make_shared<HomeController>(ref);
        ref.notifyOn(c.get(), &HomeController::stateChanged);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

} // namespace zuvo::feature::dashboard
