#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/order_records.h"

#include <memory>

namespace zuvo::api {

// The caller's orders: list, show, place from the cart, cancel. Every call carries the token.
class OrderApi {
public:
    explicit OrderApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/orders?page=
    QCoro::Task<ApiResponse<OrdersIndex200Response>> ordersIndex(qint64 page);
    // POST /v1/orders
    QCoro::Task<ApiResponse<OrdersStore201Response>> ordersStore(PlaceOrderRequest body);
    // GET /v1/orders/{number}
    QCoro::Task<ApiResponse<OrdersStore201Response>> ordersShow(QString number);
    // POST /v1/orders/{number}/cancel, without a body
    QCoro::Task<ApiResponse<OrdersStore201Response>> ordersCancel(QString number);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
