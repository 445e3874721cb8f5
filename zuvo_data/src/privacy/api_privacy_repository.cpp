#include "zuvo_data/src/privacy/api_privacy_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

namespace zuvo::data {

namespace {

domain::PrivacySettings toSettings(const api::MePrivacyShow200Response& reply) {
    const auto& data = reply.data;
    std::optional<QDateTime> optedOutAt;
    if (data.optedOutAt) {
        // As parsed: an offset or "Z" stays that instant, no zone means local time.
        optedOutAt = core::parseIsoDateTime(*data.optedOutAt);
    }
    return {.analyticsEnabled = data.analyticsEnabled, .optedOutAt = optedOutAt};
}

} // namespace

Outcome<domain::PrivacySettings> ApiPrivacyRepository::settings() {
    return fetched<domain::PrivacySettings>(calling(api_, api::PrivacyApi::mePrivacyShow),
                                            toSettings);
}

Outcome<domain::PrivacySettings> ApiPrivacyRepository::setAnalytics(bool enabled) {
    return fetched<domain::PrivacySettings>(
        [this, enabled] {
            return api_.call(api::PrivacyApi::mePrivacyUpdate,
                             api::MePrivacyUpdateRequest{.analyticsEnabled = enabled});
        },
        toSettings);
}

} // namespace zuvo::data
