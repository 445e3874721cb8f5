/*
 * Covers the way from a filled cart to a price. Cart writes send small bodies and get the whole
 * CartResource back, so the client can replace its copy instead of patching it. A quote request
 * names a coupon, wallet use, address and shipping method but no lines, and its answer brings the
 * priced lines and the totals. AppliedCoupon serves both the quote and the separate coupon check.
 * Prices and totals are whole numbers in the structs here.
 */
#pragma once

// The server cart (every cart write answers with the whole cart), the price quote, the coupon
// check and the shipping methods (read straight into their domain values).

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/checkout/checkout.h"

namespace zuvo::api {

// ---- Cart ----------------------------------------------------------------------------------

struct CartLineResource {
    ZUVO_WIRE_FIELDS(CartLineResource);
    // The number of the cart line, not of what was bought; that is purchasableId. A quote line
    // keeps the two apart as cartItemId and purchasableId.
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    // Any text; the data layer decides the kind.
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(qint64, qty, "qty");
    ZUVO_WIRE_REQUIRED(bool, isAvailable, "is_available");
    ZUVO_WIRE_REQUIRED(qint64, purchasableId, "purchasable_id");
    ZUVO_WIRE_NULLABLE(QString, slug, "slug");
    ZUVO_WIRE_NULLABLE(QString, name, "name");
    // No price is not a price of zero: a line without unitPrice must not be shown as free.
    ZUVO_WIRE_NULLABLE(qint64, unitPrice, "unit_price");
    ZUVO_WIRE_NULLABLE(QString, image, "image");
    ZUVO_WIRE_NULLABLE(QString, category, "category");
    ZUVO_WIRE_NULLABLE(QString, stockState, "stock_state");
};

struct CartResource {
    ZUVO_WIRE_FIELDS(CartResource);
    ZUVO_WIRE_REQUIRED(QList<CartLineResource>, items, "items");
    // Both counts come from the service next to the list; nothing in this record ties them to the
    // length of items.
    ZUVO_WIRE_REQUIRED(qint64, itemsCount, "items_count");
    ZUVO_WIRE_REQUIRED(qint64, unitsCount, "units_count");
    ZUVO_WIRE_REQUIRED(bool, hasPhysical, "has_physical");
    ZUVO_WIRE_NULLABLE(QString, sessionToken, "session_token");
    // No value here differs from 0, which is a count the service did send.
    ZUVO_WIRE_NULLABLE(qint64, mergedCount, "merged_count");
    // How many items the write added (a course bundle).
    ZUVO_WIRE_NULLABLE(qint64, addedCount, "added_count");
};

using CartShow200Response = DataReply<"CartShow200Response", CartResource>;

// The underscore in part_ is in the C++ name only; the wire text is "part".
enum class CartItemRequestTypeEnum { course, part_ };
ZUVO_WIRE_ENUM(CartItemRequestTypeEnum, {CartItemRequestTypeEnum::course, "course"},
               {CartItemRequestTypeEnum::part_, "part"})

// Adds one course or part.
struct CartItemRequest {
    ZUVO_WIRE_FIELDS(CartItemRequest);
    ZUVO_WIRE_REQUIRED(CartItemRequestTypeEnum, type, "type");
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    // May be left out, which leaves the amount to the service; a change of quantity below must
    // state it.
    ZUVO_WIRE_OPTIONAL(qint64, qty, "qty");
};

// Sets a line's quantity.
struct CartItemsUpdateRequest {
    // The body holds just the new quantity, so the line it applies to has to be named elsewhere in
    // the request.
    ZUVO_WIRE_FIELDS(CartItemsUpdateRequest);
    ZUVO_WIRE_REQUIRED(qint64, qty, "qty");
};

// Known to the registry only; no operation sends it.
struct CartMergeRequest {
    ZUVO_WIRE_FIELDS(CartMergeRequest);
    ZUVO_WIRE_REQUIRED(QString, sessionToken, "session_token");
};

// ---- Quote ---------------------------------------------------------------------------------

enum class QuoteRequestShippingMethodEnum { flat };
// A quote can ask only for methods listed in this table. If the shipping list offers a method
// whose code is not "flat", it needs an entry here before a quote can name it.
ZUVO_WIRE_ENUM(QuoteRequestShippingMethodEnum, {QuoteRequestShippingMethodEnum::flat, "flat"})

struct QuoteRequest {
    ZUVO_WIRE_FIELDS(QuoteRequest);
    // All the fields are optional, so a quote can be asked for with none of them set.
    ZUVO_WIRE_OPTIONAL(QString, couponCode, "coupon_code");
    ZUVO_WIRE_OPTIONAL(bool, useWallet, "use_wallet");
    ZUVO_WIRE_OPTIONAL(qint64, addressId, "address_id");
    ZUVO_WIRE_OPTIONAL(QuoteRequestShippingMethodEnum, shippingMethod, "shipping_method");
};

struct QuoteLineRow {
    ZUVO_WIRE_FIELDS(QuoteLineRow);
    ZUVO_WIRE_REQUIRED(qint64, cartItemId, "cart_item_id");
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(qint64, purchasableId, "purchasable_id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(qint64, qty, "qty");
    ZUVO_WIRE_REQUIRED(qint64, unitPrice, "unit_price");
    // Sent by the service, not worked out here. A line with qty 2, unitPrice 150 and lineTotal 250
    // fits this record, so show the given total rather than multiplying again.
    ZUVO_WIRE_REQUIRED(qint64, lineTotal, "line_total");
    ZUVO_WIRE_REQUIRED(bool, isPhysical, "is_physical");
};

// An accepted coupon (inside a quote, and the answer of the coupon check).
struct AppliedCoupon {
    ZUVO_WIRE_FIELDS(AppliedCoupon);
    ZUVO_WIRE_REQUIRED(QString, code, "code");
    ZUVO_WIRE_NULLABLE(QString, description, "description");
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(QString, scope, "scope");
    // The part of the cart the coupon counts against is given apart from the discount, and the
    // wallet gift is a third amount. All three are required, so a coupon that gives no gift still
    // has to send a number for it.
    ZUVO_WIRE_REQUIRED(qint64, eligibleSubtotal, "eligible_subtotal");
    ZUVO_WIRE_REQUIRED(qint64, discount, "discount");
    ZUVO_WIRE_REQUIRED(qint64, walletGift, "wallet_gift");
};

// A coupon the quote refused.
struct CouponErrorRow {
    ZUVO_WIRE_FIELDS(CouponErrorRow);
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(QString, detail, "detail");
};

struct CartQuote200ResponseData {
    ZUVO_WIRE_FIELDS(CartQuote200ResponseData);
    ZUVO_WIRE_REQUIRED(QList<QuoteLineRow>, lines, "lines");
    // The service sends every total, grandTotal included. Display these figures as they came;
    // adding them up again on the client could give a different result from the one quoted.
    ZUVO_WIRE_REQUIRED(qint64, itemsSubtotal, "items_subtotal");
    ZUVO_WIRE_REQUIRED(qint64, discountTotal, "discount_total");
    ZUVO_WIRE_REQUIRED(qint64, shippingTotal, "shipping_total");
    ZUVO_WIRE_REQUIRED(qint64, walletApplied, "wallet_applied");
    ZUVO_WIRE_REQUIRED(qint64, grandTotal, "grand_total");
    ZUVO_WIRE_REQUIRED(qint64, walletGift, "wallet_gift");
    // A refused coupon does not fail the quote: the reason arrives in couponError beside valid
    // totals. Both fields can be empty when no coupon is involved, so an empty coupon alone does
    // not mean a refusal.
    ZUVO_WIRE_NULLABLE(AppliedCoupon, coupon, "coupon");
    ZUVO_WIRE_NULLABLE(CouponErrorRow, couponError, "coupon_error");
    ZUVO_WIRE_REQUIRED(bool, hasPhysical, "has_physical");
    // Items that cannot be bought are reported as a number only; which cart lines they are has to
    // be read from isAvailable in the cart.
    ZUVO_WIRE_REQUIRED(qint64, unavailableCount, "unavailable_count");
};

using CartQuote200Response = DataReply<"CartQuote200Response", CartQuote200ResponseData>;

// ---- Coupon check --------------------------------------------------------------------------

struct CouponsValidateRequest {
    ZUVO_WIRE_FIELDS(CouponsValidateRequest);
    ZUVO_WIRE_REQUIRED(QString, code, "code");
};

using CouponsValidate200Response = DataReply<"CouponsValidate200Response", AppliedCoupon>;

// ---- Shipping ------------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::ShippingMethod, ShippingMethodResource, w::required("code", &R::code),
                    w::required("title", &R::title), w::required("cost", &R::cost),
                    w::required("is_free", &R::isFree),
                    w::required("estimated_days", &R::estimatedDays))

struct ShippingMethods200ResponseMeta {
    ZUVO_WIRE_FIELDS(ShippingMethods200ResponseMeta);
    // Describes the cart rather than any one shipping method, which is why it stands in the meta
    // and not in the list.
    ZUVO_WIRE_REQUIRED(bool, hasPhysical, "has_physical");
    // Required, so a missing threshold is not one of the cases this record can express; isFree on
    // a method says whether that method costs nothing.
    ZUVO_WIRE_REQUIRED(qint64, freeShippingThreshold, "free_shipping_threshold");
};

using ShippingMethods200Response =
    DataMetaReply<"ShippingMethods200Response", QList<ShippingMethodResource>,
                  ShippingMethods200ResponseMeta>;

} // namespace zuvo::api
