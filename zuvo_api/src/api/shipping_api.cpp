/*
 * Fetches the shipping methods with a protected GET that has no path arguments, query or body.
 */
#include "zuvo_api/src/api/shipping_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<ShippingMethods200Response>> ShippingApi::shippingMethods() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/shipping/methods"));
    co_return co_await send<ShippingMethods200Response>(client_, std::move(op));
}

} // namespace zuvo::api
