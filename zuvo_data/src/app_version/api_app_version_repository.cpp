#include "zuvo_data/src/app_version/api_app_version_repository.h"
#include "zuvo_data/src/repository_frame.h"
#include "zuvo_data/src/service_platform.h"

namespace zuvo::data {

Outcome<domain::AppVersionStatus> ApiAppVersionRepository::check() {
    return guarded<domain::AppVersionStatus>([this]() -> QCoro::Task<domain::AppVersionStatus> {
        auto call = api_.appVersion(servicePlatform(platform_), appVersion_);
        auto reply = requireData(co_await std::move(call));
        const auto& data = reply.data;
        co_return domain::AppVersionStatus::fromFlags(data.updateAvailable, data.updateRequired,
                                                      data.notes, data.url);
    });
}

} // namespace zuvo::data
