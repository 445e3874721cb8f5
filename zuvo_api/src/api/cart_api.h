#pragma once

// The cart side of the service: the server cart, coupons and shipping methods.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/cart_records.h"

namespace zuvo::api {

// The server cart and its quote. Every call carries the token; every write but the quote
// answers with the whole cart.
struct CartApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CartShow200Response> cartShow{"GET", "/v1/cart", Access::bearer};
    static constexpr Endpoint<CartShow200Response, Path<>, CartItemRequest> cartItemsStore{
        "POST", "/v1/cart/items", Access::bearer};
    static constexpr Endpoint<CartShow200Response, Path<qint64>, CartItemsUpdateRequest>
        cartItemsUpdate{"PATCH", "/v1/cart/items/{item}", Access::bearer};
    static constexpr Endpoint<CartShow200Response, Path<qint64>> cartItemsDestroy{
        "DELETE", "/v1/cart/items/{item}", Access::bearer};
    static constexpr Endpoint<CartShow200Response, Path<qint64>> cartBundle{
        "POST", "/v1/cart/bundle/{course}", Access::bearer};
    static constexpr Endpoint<CartQuote200Response, Path<>, QuoteRequest> cartQuote{
        "POST", "/v1/cart/quote", Access::bearer};
    static constexpr EndpointInfo all[]{cartShow,         cartItemsStore, cartItemsUpdate,
                                        cartItemsDestroy, cartBundle,     cartQuote};
};

// The coupon check, with the token.
struct CouponApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CouponsValidate200Response, Path<>, CouponsValidateRequest>
        couponsValidate{"POST", "/v1/coupons/validate", Access::bearer};
    static constexpr EndpointInfo all[]{couponsValidate};
};

// The shipping methods for the caller's cart, with the token.
struct ShippingApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ShippingMethods200Response> shippingMethods{
        "GET", "/v1/shipping/methods", Access::bearer};
    static constexpr EndpointInfo all[]{shippingMethods};
};

} // namespace zuvo::api
