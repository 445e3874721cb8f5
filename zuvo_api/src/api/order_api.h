#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/order_records.h"

namespace zuvo::api {

// The caller's orders: list, show, place from the cart, cancel. Every call carries the token.
struct OrderApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<OrdersIndex200Response, Path<>, QueryBuilder> ordersIndex{
        "GET", "/v1/orders", Access::bearer};
    static constexpr Endpoint<OrdersStore201Response, Path<>, PlaceOrderRequest> ordersStore{
        "POST", "/v1/orders", Access::bearer};
    static constexpr Endpoint<OrdersStore201Response, Path<QString>> ordersShow{
        "GET", "/v1/orders/{number}", Access::bearer};
    static constexpr Endpoint<OrdersStore201Response, Path<QString>> ordersCancel{
        "POST", "/v1/orders/{number}/cancel", Access::bearer};
    static constexpr EndpointInfo all[]{ordersIndex, ordersStore, ordersShow, ordersCancel};
};

} // namespace zuvo::api
