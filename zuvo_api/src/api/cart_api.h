#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CartApi sends.
struct CartEndpoints {
    static constexpr Endpoint<CartShow200Response> cartShow{"GET", "/v1/cart", Access::bearer};
    static constexpr Endpoint<CartShow200Response> cartItemsStore{"POST", "/v1/cart/items",
                                                                  Access::bearer};
    static constexpr Endpoint<CartShow200Response> cartItemsUpdate{"PATCH", "/v1/cart/items/{item}",
                                                                   Access::bearer};
    static constexpr Endpoint<CartShow200Response> cartItemsDestroy{
        "DELETE", "/v1/cart/items/{item}", Access::bearer};
    static constexpr Endpoint<CartShow200Response> cartBundle{"POST", "/v1/cart/bundle/{course}",
                                                              Access::bearer};
    static constexpr Endpoint<CartQuote200Response> cartQuote{"POST", "/v1/cart/quote",
                                                              Access::bearer};
    static constexpr EndpointInfo all[]{cartShow,         cartItemsStore, cartItemsUpdate,
                                        cartItemsDestroy, cartBundle,     cartQuote};
};

// The server cart and its quote. Every call carries the token; every write but the quote
// answers with the whole cart.
class CartApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<CartShow200Response> cartShow() const { return call(CartEndpoints::cartShow); }
    PendingAnswer<CartShow200Response> cartItemsStore(CartItemRequest body) const {
        return call(CartEndpoints::cartItemsStore, {}, std::move(body));
    }
    PendingAnswer<CartShow200Response> cartItemsUpdate(qint64 item,
                                                       CartItemsUpdateRequest body) const {
        return call(CartEndpoints::cartItemsUpdate, {item}, std::move(body));
    }
    PendingAnswer<CartShow200Response> cartItemsDestroy(qint64 item) const {
        return call(CartEndpoints::cartItemsDestroy, {item});
    }
    // Without a body
    PendingAnswer<CartShow200Response> cartBundle(qint64 course) const {
        return call(CartEndpoints::cartBundle, {course});
    }
    PendingAnswer<CartQuote200Response> cartQuote(QuoteRequest body) const {
        return call(CartEndpoints::cartQuote, {}, std::move(body));
    }
};

} // namespace zuvo::api
