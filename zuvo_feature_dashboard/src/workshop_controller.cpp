/*
 * Loads one workshop and saves its reminder, replacing the whole state at each step so that
 * watchers never see a half-updated one. Both operations publish an interim state, await the
 * repository, then publish the outcome.
 */
#include "zuvo_feature_dashboard/src/workshop_controller.h"

#include "zuvo_core/src/detached.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::dashboard {

WorkshopController::WorkshopController(state::Ref ref, qint64 workshopId)
    : ref_(std::move(ref)), workshopId_(workshopId) {
    // The load starts from the event loop, after construction has finished; with this as context
    // object, the timer is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "workshop load"); });
}

void WorkshopController::publish(WorkshopState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> WorkshopController::refresh() {
    QPointer<WorkshopController> self(this);
    publish({});
    auto repository = ref_.read(workshopRepositoryProvider);
    auto workshopTask = repository->workshop(workshopId_);
    auto result = co_await std::move(workshopTask);
    // The controller can be destroyed or released during the await, so self is tested before any
    // member is touched.
    if (!self || released()) {
        co_return;
    }
    if (result.isOk()) {
        publish(WorkshopState::withWorkshop(std::move(result).value()));
    } else {
        publish({std::nullopt, false, result.failure(), false, false});
    }
}

QCoro::Task<> WorkshopController::setReminder(bool wanted) {
    if (!state_.workshop || state_.isSavingReminder || state_.workshop->hasReminder == wanted) {
        co_return;
    }
    QPointer<WorkshopController> self(this);
    // A copy, because state_ is replaced by the next publish and the workshop is needed again
    // after the await.
    const domain::Workshop shown = *state_.workshop;
    publish({shown, false, nullptr, true, false});
    auto repository = ref_.read(workshopRepositoryProvider);
    auto reminderTask = repository->setReminder(shown.id, wanted);
    auto result = co_await std::move(reminderTask);
    if (!self || released()) {
        co_return;
    }
    if (result.isOk()) {
        // The repository's answer is shown, not the wanted value; on failure the old reminder
        // stays and reminderFailed is raised.
        publish(WorkshopState::withWorkshop(shown.withReminder(result.value())));
    } else {
        publish({shown, false, nullptr, false, true});
    }
}

} // namespace zuvo::feature::dashboard
