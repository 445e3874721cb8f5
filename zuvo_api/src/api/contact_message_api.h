/*
 * Describes the contact form's POST as constexpr data; call() takes the endpoint and then the
 * ContactRequest to encode.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

namespace zuvo::api {

// The contact form.
struct ContactMessageApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ContactStore201Response, Path<>, ContactRequest> contactStore{
        "POST", "/v1/contact", Access::bearer};
    static constexpr EndpointInfo all[]{contactStore};
};

} // namespace zuvo::api
