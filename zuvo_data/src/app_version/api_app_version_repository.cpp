#include "zuvo_data/src/app_version/api_app_version_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

api::Platform servicePlatform(domain::ZuvoPlatform platform) {
    switch (platform) {
    case domain::ZuvoPlatform::android:
        return api::Platform::android;
    case domain::ZuvoPlatform::ios:
        return api::Platform::ios;
    case domain::ZuvoPlatform::macos:
        return api::Platform::macos;
    case domain::ZuvoPlatform::windows:
        break;
    }
    return api::Platform::windows;
}

} // namespace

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
