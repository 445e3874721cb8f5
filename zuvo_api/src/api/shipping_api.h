#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// The shipping methods for the caller's cart, with the token.
class ShippingApi {
public:
    explicit ShippingApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/shipping/methods
    QCoro::Task<ApiResponse<ShippingMethods200Response>> shippingMethods();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
