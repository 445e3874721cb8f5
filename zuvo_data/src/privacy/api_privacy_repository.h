#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/privacy/privacy_repository.h"

namespace zuvo::data {

class ApiPrivacyRepository final : public PrivacyRepository {
public:
    explicit ApiPrivacyRepository(api::PrivacyApi api) : api_(std::move(api)) {}

    Outcome<domain::PrivacySettings> settings() override;
    Outcome<domain::PrivacySettings> setAnalytics(bool enabled) override;

private:
    api::PrivacyApi api_;
};

} // namespace zuvo::data
