#include "zuvo_data/src/privacy/api_privacy_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

namespace zuvo::data {

namespace {

domain::PrivacySettings toSettings(const api::MePrivacyShow200ResponseData& data) {
    std::optional<QDateTime> optedOutAt;
    if (data.optedOutAt) {
        // As parsed: an offset or "Z" stays that instant, no zone means local time.
        optedOutAt = core::parseIsoDateTime(*data.optedOutAt);
    }
    return {.analyticsEnabled = data.analyticsEnabled, .optedOutAt = optedOutAt};
}

} // namespace

Outcome<domain::PrivacySettings> ApiPrivacyRepository::settings() {
    return guarded<domain::PrivacySettings>([this]() -> QCoro::Task<domain::PrivacySettings> {
        auto call = api_.mePrivacyShow();
        auto reply = requireData(co_await std::move(call));
        co_return toSettings(reply.data);
    });
}

Outcome<domain::PrivacySettings> ApiPrivacyRepository::setAnalytics(bool enabled) {
    return guarded<domain::PrivacySettings>(
        [this, enabled]() -> QCoro::Task<domain::PrivacySettings> {
            auto call = api_.mePrivacyUpdate({.analyticsEnabled = enabled});
            auto reply = requireData(co_await std::move(call));
            co_return toSettings(reply.data);
        });
}

} // namespace zuvo::data
