#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CouponApi sends.
struct CouponEndpoints {
    static constexpr Endpoint<CouponsValidate200Response> couponsValidate{
        "POST", "/v1/coupons/validate", Access::bearer};
    static constexpr EndpointInfo all[]{couponsValidate};
};

// The coupon check, with the token.
class CouponApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<CouponsValidate200Response> couponsValidate(CouponsValidateRequest body) const {
        return call(CouponEndpoints::couponsValidate, {}, std::move(body));
    }
};

} // namespace zuvo::api
