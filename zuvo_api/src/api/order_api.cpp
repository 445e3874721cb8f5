#include "zuvo_api/src/api/order_api.h"

namespace zuvo::api {

namespace {

// A protected operation: the auth interceptor adds the token.
Operation bearer(QByteArray method, QString path, QList<PathArg> pathArgs = {}) {
    Operation op;
    op.method = std::move(method);
    op.path = std::move(path);
    op.pathArgs = std::move(pathArgs);
    op.secure = true;
    return op;
}

} // namespace

QCoro::Task<ApiResponse<OrdersIndex200Response>> OrderApi::ordersIndex(qint64 page) {
    Operation op = bearer("GET", QStringLiteral("/v1/orders"));
    op.query.always("page", page);
    co_return co_await send<OrdersIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersStore(PlaceOrderRequest body) {
    Operation op = bearer("POST", QStringLiteral("/v1/orders"));
    op.body(std::move(body));
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersShow(QString number) {
    Operation op = bearer("GET", QStringLiteral("/v1/orders/{number}"), {std::move(number)});
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<OrdersStore201Response>> OrderApi::ordersCancel(QString number) {
    Operation op =
        bearer("POST", QStringLiteral("/v1/orders/{number}/cancel"), {std::move(number)});
    co_return co_await send<OrdersStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
