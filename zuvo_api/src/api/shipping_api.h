#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

namespace zuvo::api {

// The shipping methods for the caller's cart, with the token.
struct ShippingApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ShippingMethods200Response> shippingMethods{
        "GET", "/v1/shipping/methods", Access::bearer};
    static constexpr EndpointInfo all[]{shippingMethods};
};

} // namespace zuvo::api
