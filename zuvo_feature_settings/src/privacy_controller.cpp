/*
 * Keeps the analytics choice in step between a local consent flag and the account. The constructor
 * starts from the flag, load() overwrites both flag and state with the account's answer, and
 * setEnabled() shows the new choice at once, sets the flag and then asks the account. Both
 * coroutines hand whole states to publish(), which signals real changes.
 */
#include "zuvo_feature_settings/src/privacy_controller.h"

#include "zuvo_core/src/fa_date.h"

#include <QPointer>

namespace zuvo::feature::settings {

QString PrivacyCopy::offSince(const QDateTime& at) {
    return QStringLiteral("از ") + core::FaDate::full(at) + QStringLiteral(" خاموش است");
}

QString PrivacyState::offSinceText() const {
    return offSince && offSince->isValid() ? PrivacyCopy::offSince(*offSince) : QString();
}

PrivacyController::PrivacyController(state::Ref ref, Clock now, QObject* parent)
    : QObject(parent), ref_(std::move(ref)),
      now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })) {
    // The flag is stored as an opt-out, hence the negation; `synced` stays false until the account
    // has answered.
    state_.enabled = !ref_.read(analyticsConsentProvider)->analyticsOptedOut();
}

void PrivacyController::publish(PrivacyState next) {
    // An equal state is dropped, so listeners hear stateChanged only when a field differs.
    if (!(next == state_)) {
        state_ = std::move(next);
        emit stateChanged();
    }
}

QCoro::Task<> PrivacyController::load() {
    QPointer<PrivacyController> self(this);
    const auto ref = ref_;
    auto settingsTask = ref.read(privacyRepositoryProvider)->settings();
    const auto result = co_await std::move(settingsTask);
    // The controller may be gone after a co_await, so `self` is tested before any member is
    // touched.
    if (!self || !result.isOk()) {
        co_return;
    }
    const auto& settings = result.value();
    auto flagTask =
        ref.read(analyticsConsentProvider)->setAnalyticsOptedOut(!settings.analyticsEnabled);
    co_await std::move(flagTask);
    if (!self) {
        co_return;
    }
    publish(PrivacyState{settings.analyticsEnabled, true, settings.optedOutAt, false});
}

QCoro::Task<> PrivacyController::setEnabled(bool wanted) {
    if (state_.saving || wanted == state_.enabled) {
        co_return;
    }
    QPointer<PrivacyController> self(this);
    const auto ref = ref_;
    // The clock is read only when switching off; this time stands until the account returns its
    // own.
    const auto offSince = wanted ? std::nullopt : std::optional(now_());
    publish(PrivacyState{wanted, state_.synced, offSince, true});
    auto flagTask = ref.read(analyticsConsentProvider)->setAnalyticsOptedOut(!wanted);
    co_await std::move(flagTask);
    if (!self) {
        co_return;
    }
    auto changeTask = ref.read(privacyRepositoryProvider)->setAnalytics(wanted);
    const auto result = co_await std::move(changeTask);
    if (!self) {
        co_return;
    }
    if (result.isOk()) {
        publish(
            PrivacyState{result.value().analyticsEnabled, true, result.value().optedOutAt, false});
    } else {
        // The choice is not rolled back: switching off with a failed save leaves enabled false,
        // synced false and the local time.
        publish(PrivacyState{wanted, false, offSince, false});
    }
}

} // namespace zuvo::feature::settings
