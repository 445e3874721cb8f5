#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/app_version/app_version.h"

namespace zuvo::data {

// Whether this build is current, may be updated or must be updated. Works signed out.
class AppVersionRepository {
public:
    virtual ~AppVersionRepository() = default;

    virtual Outcome<domain::AppVersionStatus> check() = 0;
};

} // namespace zuvo::data
