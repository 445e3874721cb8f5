#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/privacy/privacy.h"

namespace zuvo::data {

// The signed-in user's analytics consent at the service.
class PrivacyRepository {
public:
    virtual ~PrivacyRepository() = default;

    virtual Outcome<domain::PrivacySettings> settings() = 0;
    // Answers the service's settings after the change, not the argument.
    virtual Outcome<domain::PrivacySettings> setAnalytics(bool enabled) = 0;
};

} // namespace zuvo::data
