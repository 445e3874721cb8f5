#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// What each call of ShippingApi sends.
struct ShippingEndpoints {
    static constexpr Endpoint<ShippingMethods200Response> shippingMethods{
        "GET", "/v1/shipping/methods", Access::bearer};
    static constexpr EndpointInfo all[]{shippingMethods};
};

// The shipping methods for the caller's cart, with the token.
class ShippingApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<ShippingMethods200Response> shippingMethods() const {
        return call(ShippingEndpoints::shippingMethods);
    }
};

} // namespace zuvo::api
