/*
 * Describes the coupon check as constexpr data; call() takes the endpoint and then the request
 * record, with no path arguments between.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

namespace zuvo::api {

// The coupon check, with the token.
struct CouponApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CouponsValidate200Response, Path<>, CouponsValidateRequest>
        couponsValidate{"POST", "/v1/coupons/validate", Access::bearer};
    static constexpr EndpointInfo all[]{couponsValidate};
};

} // namespace zuvo::api
