/*
 * Describes a single public GET that takes no path arguments, query or body and has its reply
 * decoded as MetaEnums200Response.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/shared_records.h"

namespace zuvo::api {

// The service's enumeration labels (public).
struct MetaApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MetaEnums200Response> metaEnums{"GET", "/v1/meta/enums",
                                                              Access::open};
    static constexpr EndpointInfo all[]{metaEnums};
};

} // namespace zuvo::api
