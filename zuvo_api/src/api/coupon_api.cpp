/*
 * Posts a coupon check as a JSON body and decodes the verdict into its own record, not a cart.
 */
#include "zuvo_api/src/api/coupon_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CouponsValidate200Response>>
CouponApi::couponsValidate(CouponsValidateRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/coupons/validate"));
    op.body(std::move(body));
    co_return co_await send<CouponsValidate200Response>(client_, std::move(op));
}

} // namespace zuvo::api
