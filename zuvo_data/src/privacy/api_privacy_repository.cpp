/*
 * Reads and changes the user's analytics consent through the privacy API, turning both replies
 * into domain settings with the same function.
 */
#include "zuvo_data/src/privacy/api_privacy_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

domain::PrivacySettings toSettings(const api::MePrivacyShow200Response& reply) {
    const auto& data = reply.data;
    return {.analyticsEnabled = data.analyticsEnabled, .optedOutAt = optionalDate(data.optedOutAt)};
}

} // namespace

Outcome<domain::PrivacySettings> ApiPrivacyRepository::settings() {
    return fetched<domain::PrivacySettings>(calling(api_, api::PrivacyApi::mePrivacyShow),
                                            toSettings);
}

// Sends only the flag. The result is built from the service's reply, so optedOutAt comes from
// there and is not worked out here.
Outcome<domain::PrivacySettings> ApiPrivacyRepository::setAnalytics(bool enabled) {
    return fetched<domain::PrivacySettings>(
        calling(api_, api::PrivacyApi::mePrivacyUpdate,
                api::MePrivacyUpdateRequest{.analyticsEnabled = enabled}),
        toSettings);
}

} // namespace zuvo::data
