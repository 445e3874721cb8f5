#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/order_records.h"

#include <memory>

namespace zuvo::api {

// What each call of OrderApi sends.
struct OrderEndpoints {
    static constexpr Endpoint<OrdersIndex200Response> ordersIndex{"GET", "/v1/orders",
                                                                  Access::bearer};
    static constexpr Endpoint<OrdersStore201Response> ordersStore{"POST", "/v1/orders",
                                                                  Access::bearer};
    static constexpr Endpoint<OrdersStore201Response> ordersShow{"GET", "/v1/orders/{number}",
                                                                 Access::bearer};
    static constexpr Endpoint<OrdersStore201Response> ordersCancel{
        "POST", "/v1/orders/{number}/cancel", Access::bearer};
    static constexpr EndpointInfo all[]{ordersIndex, ordersStore, ordersShow, ordersCancel};
};

// The caller's orders: list, show, place from the cart, cancel. Every call carries the token.
class OrderApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<OrdersIndex200Response> ordersIndex(qint64 page) const {
        return call(OrderEndpoints::ordersIndex, {}, QueryBuilder().always("page", page));
    }
    PendingAnswer<OrdersStore201Response> ordersStore(PlaceOrderRequest body) const {
        return call(OrderEndpoints::ordersStore, {}, std::move(body));
    }
    PendingAnswer<OrdersStore201Response> ordersShow(QString number) const {
        return call(OrderEndpoints::ordersShow, {std::move(number)});
    }
    // Without a body
    PendingAnswer<OrdersStore201Response> ordersCancel(QString number) const {
        return call(OrderEndpoints::ordersCancel, {std::move(number)});
    }
};

} // namespace zuvo::api
