#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// The server cart and its quote. Every call carries the token; every write but the quote
// answers with the whole cart.
class CartApi {
public:
    explicit CartApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/cart
    QCoro::Task<ApiResponse<CartShow200Response>> cartShow();
    // POST /v1/cart/items
    QCoro::Task<ApiResponse<CartShow200Response>> cartItemsStore(CartItemRequest body);
    // PATCH /v1/cart/items/{item}
    QCoro::Task<ApiResponse<CartShow200Response>> cartItemsUpdate(qint64 item,
                                                                  CartItemsUpdateRequest body);
    // DELETE /v1/cart/items/{item}
    QCoro::Task<ApiResponse<CartShow200Response>> cartItemsDestroy(qint64 item);
    // POST /v1/cart/bundle/{course}, without a body
    QCoro::Task<ApiResponse<CartShow200Response>> cartBundle(qint64 course);
    // POST /v1/cart/quote
    QCoro::Task<ApiResponse<CartQuote200Response>> cartQuote(QuoteRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
