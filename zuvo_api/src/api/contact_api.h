#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

namespace zuvo::api {

// The site's contact details (public).
struct ContactApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<SettingsContact200Response> settingsContact{
        "GET", "/v1/settings/contact", Access::open};
    static constexpr EndpointInfo all[]{settingsContact};
};

} // namespace zuvo::api
