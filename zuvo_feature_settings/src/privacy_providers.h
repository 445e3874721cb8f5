/*
 * Names the two ports behind the analytics switch, the local consent flag and the account's
 * privacy settings; being inline, each is one object across all including sources.
 */
#pragma once

#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_data/src/privacy/privacy_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::settings {

inline const auto analyticsConsentProvider =
    state::Provider<std::shared_ptr<data::AnalyticsConsent>>::port("analyticsConsentProvider");
inline const auto privacyRepositoryProvider =
    state::Provider<std::shared_ptr<data::PrivacyRepository>>::port("privacyRepositoryProvider");

} // namespace zuvo::feature::settings
