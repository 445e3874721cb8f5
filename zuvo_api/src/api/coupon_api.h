#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// The coupon check, with the token.
class CouponApi {
public:
    explicit CouponApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/coupons/validate
    QCoro::Task<ApiResponse<CouponsValidate200Response>>
    couponsValidate(CouponsValidateRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
