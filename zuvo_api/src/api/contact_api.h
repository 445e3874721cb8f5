#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// What each call of ContactApi sends.
struct ContactEndpoints {
    static constexpr Endpoint<SettingsContact200Response> settingsContact{
        "GET", "/v1/settings/contact", Access::open};
    static constexpr EndpointInfo all[]{settingsContact};
};

// The site's contact details (public).
class ContactApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<SettingsContact200Response> settingsContact() const {
        return call(ContactEndpoints::settingsContact);
    }
};

} // namespace zuvo::api
