#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/app_version/app_version.h"
#include "zuvo_domain/src/platform/platform.h"

namespace zuvo::data {

// Whether this build is current, may be updated or must be updated. Works signed out.
class AppVersionRepository {
public:
    virtual ~AppVersionRepository() = default;

    virtual Outcome<domain::AppVersionStatus> check() = 0;
};

class ApiAppVersionRepository final : public AppVersionRepository {
public:
    ApiAppVersionRepository(api::AppVersionApi api, domain::ZuvoPlatform platform,
                            QString appVersion)
        : api_(std::move(api)), platform_(platform), appVersion_(std::move(appVersion)) {}

    Outcome<domain::AppVersionStatus> check() override;

    static api::Platform servicePlatform(domain::ZuvoPlatform platform);

private:
    api::AppVersionApi api_;
    domain::ZuvoPlatform platform_;
    QString appVersion_;
};

} // namespace zuvo::data
