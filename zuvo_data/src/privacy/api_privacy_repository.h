/*
 * Binds the privacy interface to its API client; the constructors and the client come from the
 * AreaRepository base, so only the two calls are declared.
 */
#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/privacy/privacy_repository.h"

namespace zuvo::data {

class ApiPrivacyRepository final : public AreaRepository<PrivacyRepository, api::PrivacyApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::PrivacySettings> settings() override;
    Outcome<domain::PrivacySettings> setAnalytics(bool enabled) override;
};

} // namespace zuvo::data
