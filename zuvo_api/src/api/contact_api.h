#pragma once

// The site's contact details and the contact form.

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

// The contact form.
struct ContactMessageApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ContactStore201Response, Path<>, ContactRequest> contactStore{
        "POST", "/v1/contact", Access::bearer};
    static constexpr EndpointInfo all[]{contactStore};
};

} // namespace zuvo::api
