/*
 * Asks the service about updates for one platform and version, with servicePlatform giving the
 * platform's value for the query, and folds the two flags, the notes and the url of the reply into
 * a single status.
 */
#include "zuvo_data/src/app_version/api_app_version_repository.h"
#include "zuvo_data/src/repository_frame.h"
#include "zuvo_data/src/service_platform.h"

namespace zuvo::data {

Outcome<domain::AppVersionStatus> ApiAppVersionRepository::check() {
    return fetched<domain::AppVersionStatus>(
        [this] {
            return api_.call(
                api::AppVersionApi::appVersion,
                api::AppVersionApi::appVersionQuery(servicePlatform(platform_), appVersion_));
        },
        [](const auto& reply) {
            const auto& data = reply.data;
            return domain::AppVersionStatus::fromFlags(data.updateAvailable, data.updateRequired,
                                                       data.notes, data.url);
        });
}

} // namespace zuvo::data
