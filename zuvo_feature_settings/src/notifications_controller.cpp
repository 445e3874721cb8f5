/*
 * Loads the push settings and changes them by category, replacing the whole state at each step
 * through publish, which rebuilds the rows before it signals.
 */
#include "zuvo_feature_settings/src/notifications_controller.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::settings {

NotificationSettingsController::NotificationSettingsController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), rows_(this) {
    // Put off to the event loop, so observedController can attach to stateChanged before the first
    // publish.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void NotificationSettingsController::publish(NotificationSettingsState next) {
    state_ = std::move(next);
    rows_.set(notificationRows(state_));
    emit stateChanged();
}

QCoro::Task<> NotificationSettingsController::refresh() {
    QPointer<NotificationSettingsController> self(this);
    const auto ref = ref_;
    // The newest refresh wins: with 1 and 2 under way, the answer to 1 finds fetch_ at 2 and is
    // dropped.
    const auto fetch = ++fetch_;
    publish({});
    auto settingsTask = ref.read(notificationPreferencesProvider)->settings();
    const auto result = co_await std::move(settingsTask);
    if (!self || fetch != fetch_) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, {}, nullptr});
    } else {
        publish({{}, false, {}, result.failure()});
    }
}

QCoro::Task<> NotificationSettingsController::setPush(QString category, bool wanted) {
    if (state_.saving.contains(category)) {
        co_return;
    }
    QPointer<NotificationSettingsController> self(this);
    const auto ref = ref_;
    auto locked = state_;
    locked.saving.insert(category);
    publish(std::move(locked));
    auto changeTask = ref.read(notificationPreferencesProvider)->setPush(category, wanted);
    const auto result = co_await std::move(changeTask);
    if (!self) {
        co_return;
    }
    // Taken from the present state, not from `locked`, because other categories may have started
    // or finished saving during the wait.
    auto saving = state_.saving;
    saving.remove(category);
    if (result.isOk()) {
        publish({result.value(), false, saving, nullptr});
    } else {
        // The settings from before stay, so the switch shows its old value beside the failure.
        publish({state_.settings, false, saving, result.failure()});
    }
}

} // namespace zuvo::feature::settings
