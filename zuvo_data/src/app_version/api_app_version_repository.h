/*
 * Binds the version check to one build: platform and version are fixed at construction, so `check`
 * takes no arguments and sends the same query on each call.
 */
#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/app_version/app_version_repository.h"
#include "zuvo_domain/src/platform/platform.h"

namespace zuvo::data {

class ApiAppVersionRepository final : public AppVersionRepository {
public:
    ApiAppVersionRepository(api::AppVersionApi api, domain::ZuvoPlatform platform,
                            QString appVersion)
        : api_(std::move(api)), platform_(platform), appVersion_(std::move(appVersion)) {}

    Outcome<domain::AppVersionStatus> check() override;

private:
    api::AppVersionApi api_;
    domain::ZuvoPlatform platform_;
    QString appVersion_;
};

} // namespace zuvo::data
