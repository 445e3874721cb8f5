#include "zuvo_feature_dashboard/src/dashboard_controller.h"

#include "zuvo_core/src/detached.h"

#include <QPointer>

namespace zuvo::feature::dashboard {

HomeController::HomeController(state::Ref ref) : ref_(std::move(ref)) {
    // At once, not a turn of the event loop later: the request leaves before the pages are made.
    core::runDetached(refresh(), "home load");
}

void HomeController::publish(HomeState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> HomeController::refresh() {
    QPointer<HomeController> self(this);
    publish(HomeState::loadingState());
    auto repository = ref_.read(homeRepositoryProvider);
    auto homeTask = repository->home();
    auto result = co_await std::move(homeTask);
    if (!self || released()) {
        co_return;
    }
    if (result.isOk()) {
        publish({std::move(result).value(), false, nullptr});
    } else {
        publish({{}, false, result.failure()});
    }
}

} // namespace zuvo::feature::dashboard
