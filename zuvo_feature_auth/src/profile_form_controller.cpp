/*
 * Checks the name, sends name and e-mail to the repository, and publishes a whole new state at
 * each step: saving, then either the returned profile or the failure.
 */
#include "zuvo_feature_auth/src/profile_form_controller.h"

namespace zuvo::feature::auth {

namespace {

core::FailurePtr fieldFailure(const QString& field, const QString& text) {
    return core::ValidationFailure::make(std::nullopt, {{field, {text}}});
}

} // namespace

ProfileFormController::ProfileFormController(state::Ref ref,
                                             std::optional<domain::UserProfile> profile,
                                             QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.profile = std::move(profile);
}

void ProfileFormController::publish(ProfileFormState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<bool> ProfileFormController::save(QString name, QString email) {
    // Length is checked after trimming, so "  A " counts as 1 and is refused without a request.
    const QString trimmedName = name.trimmed();
    if (trimmedName.size() < 2) {
        // The profile is carried over, so the error shows without losing the stored name and
        // e-mail.
        publish({state_.profile,
                 fieldFailure(QStringLiteral("name"), QStringLiteral("نام را وارد کنید")), false});
        co_return false;
    }
    // Passing a null failure here clears the errors of the previous attempt.
    publish({state_.profile, nullptr, true});
    data::ProfileUpdate update;
    update.name = trimmedName;
    update.email = email.trimmed();
    const auto ref = ref_;
    auto updateTask = ref.read(authRepositoryProvider)->updateProfile(std::move(update));
    const auto result = co_await std::move(updateTask);
    if (result.isOk()) {
        publish({result.value(), nullptr, false});
        co_return true;
    }
    publish({state_.profile, result.failure(), false});
    co_return false;
}

} // namespace zuvo::feature::auth
