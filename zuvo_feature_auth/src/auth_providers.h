#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/otp_autofill/otp_autofill.h"
#include "zuvo_state/src/container.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zuvo::feature::auth {

inline const auto authRepositoryProvider =
    state::Provider<std::shared_ptr<data::AuthRepository>>::port("authRepositoryProvider");
// The signed-in user; none while signed out or not yet loaded.
inline const auto currentProfileProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("currentProfileProvider");
// Keeps a saved profile as the signed-in one.
using KeepProfile = std::function<void(const domain::UserProfile&)>;
inline const auto keepProfileProvider = state::Provider<KeepProfile>::port("keepProfileProvider");
inline const state::Provider<std::shared_ptr<domain::OtpAutofill>> otpAutofillProvider{
    "otpAutofillProvider", [](state::Ref&) -> std::shared_ptr<domain::OtpAutofill> {
        return std::make_shared<domain::NoOtpAutofill>();
    }};

// The text to show under the input `field`: any failure that is not a validation failure,
// the field's first error, or a validation failure's message when it names no field.
QString inlineErrorFor(const core::FailurePtr& failure, const QString& field);

} // namespace zuvo::feature::auth
