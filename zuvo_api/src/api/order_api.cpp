#include "zuvo_api/src/api/order_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<OrdersIndex200Response>> OrderApi::ordersIndex(qint64 page) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/orders"));
    op.query.always("page", page);
    co_return co_await send<OrdersIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersStore(PlaceOrderRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/orders"));
    op.body(std::move(body));
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersShow(QString number) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/orders/{number}"), {std::move(number)});
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersCancel(QString number) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/orders/{number}/cancel"),
                                      {std::move(number)});
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
