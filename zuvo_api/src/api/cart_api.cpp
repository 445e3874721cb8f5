/*
 * Reads, changes and prices the server cart. Each method builds one Operation, attaches a JSON
 * body if it takes one, and awaits send. The changes decode into the same record as cartShow, so a
 * caller can refresh its copy from the answer without a second read.
 */
#include "zuvo_api/src/api/cart_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<CartShow200Response>> CartApi::cartShow() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/cart"));
    co_return co_await send<CartShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CartShow200Response>> CartApi::cartItemsStore(CartItemRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/cart/items"));
    op.body(std::move(body));
    co_return co_await send<CartShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CartShow200Response>>
CartApi::cartItemsUpdate(qint64 item, CartItemsUpdateRequest body) {
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/cart/items/{item}"), {item});
    // The record is kept as an encoder that runs when the request is built, so a failure to encode
    // surfaces from the awaited send.
    op.body(std::move(body));
    co_return co_await send<CartShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CartShow200Response>> CartApi::cartItemsDestroy(qint64 item) {
    Operation op = protectedOperation("DELETE", QStringLiteral("/v1/cart/items/{item}"), {item});
    co_return co_await send<CartShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CartShow200Response>> CartApi::cartBundle(qint64 course) {
    // The course id travels in the path, so this POST sets no body.
    Operation op = protectedOperation("POST", QStringLiteral("/v1/cart/bundle/{course}"), {course});
    co_return co_await send<CartShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<CartQuote200Response>> CartApi::cartQuote(QuoteRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/cart/quote"));
    op.body(std::move(body));
    co_return co_await send<CartQuote200Response>(client_, std::move(op));
}

} // namespace zuvo::api
