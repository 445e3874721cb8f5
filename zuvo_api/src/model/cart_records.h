#pragma once

// The server cart (every cart write answers with the whole cart), the price quote, the coupon
// check and the shipping methods (read straight into their domain values).

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/checkout/checkout.h"

namespace zuvo::api {

// ---- Cart ----------------------------------------------------------------------------------

struct CartLineResource {
    qint64 id = 0;
    // Any text; the data layer decides the kind.
    QString type{};
    qint64 qty = 0;
    bool isAvailable = false;
    qint64 purchasableId = 0;
    std::optional<QString> slug{};
    std::optional<QString> name{};
    std::optional<qint64> unitPrice{};
    std::optional<QString> image{};
    std::optional<QString> category{};
    std::optional<QString> stockState{};

    ZUVO_WIRE_RECORD(CartLineResource, w::required("id", &CartLineResource::id),
                     w::required("type", &CartLineResource::type),
                     w::required("qty", &CartLineResource::qty),
                     w::required("is_available", &CartLineResource::isAvailable),
                     w::required("purchasable_id", &CartLineResource::purchasableId),
                     w::nullable("slug", &CartLineResource::slug),
                     w::nullable("name", &CartLineResource::name),
                     w::nullable("unit_price", &CartLineResource::unitPrice),
                     w::nullable("image", &CartLineResource::image),
                     w::nullable("category", &CartLineResource::category),
                     w::nullable("stock_state", &CartLineResource::stockState))
};

struct CartResource {
    QList<CartLineResource> items{};
    qint64 itemsCount = 0;
    qint64 unitsCount = 0;
    bool hasPhysical = false;
    std::optional<QString> sessionToken{};
    std::optional<qint64> mergedCount{};
    // How many items the write added (a course bundle).
    std::optional<qint64> addedCount{};

    ZUVO_WIRE_RECORD(CartResource, w::required("items", &CartResource::items),
                     w::required("items_count", &CartResource::itemsCount),
                     w::required("units_count", &CartResource::unitsCount),
                     w::required("has_physical", &CartResource::hasPhysical),
                     w::nullable("session_token", &CartResource::sessionToken),
                     w::nullable("merged_count", &CartResource::mergedCount),
                     w::nullable("added_count", &CartResource::addedCount))
};

using CartShow200Response = DataReply<"CartShow200Response", CartResource>;

enum class CartItemRequestTypeEnum { course, part_ };
ZUVO_WIRE_ENUM(CartItemRequestTypeEnum, {CartItemRequestTypeEnum::course, "course"},
               {CartItemRequestTypeEnum::part_, "part"})

// Adds one course or part.
struct CartItemRequest {
    CartItemRequestTypeEnum type{};
    qint64 id = 0;
    std::optional<qint64> qty{};

    ZUVO_WIRE_RECORD(CartItemRequest, w::required("type", &CartItemRequest::type),
                     w::required("id", &CartItemRequest::id),
                     w::optional("qty", &CartItemRequest::qty))
};

// Sets a line's quantity.
struct CartItemsUpdateRequest {
    qint64 qty = 0;

    ZUVO_WIRE_RECORD(CartItemsUpdateRequest, w::required("qty", &CartItemsUpdateRequest::qty))
};

// Known to the registry only; no operation sends it.
struct CartMergeRequest {
    QString sessionToken{};

    ZUVO_WIRE_RECORD(CartMergeRequest,
                     w::required("session_token", &CartMergeRequest::sessionToken))
};

// ---- Quote ---------------------------------------------------------------------------------

enum class QuoteRequestShippingMethodEnum { flat };
ZUVO_WIRE_ENUM(QuoteRequestShippingMethodEnum, {QuoteRequestShippingMethodEnum::flat, "flat"})

struct QuoteRequest {
    std::optional<QString> couponCode{};
    std::optional<bool> useWallet{};
    std::optional<qint64> addressId{};
    std::optional<QuoteRequestShippingMethodEnum> shippingMethod{};

    ZUVO_WIRE_RECORD(QuoteRequest, w::optional("coupon_code", &QuoteRequest::couponCode),
                     w::optional("use_wallet", &QuoteRequest::useWallet),
                     w::optional("address_id", &QuoteRequest::addressId),
                     w::optional("shipping_method", &QuoteRequest::shippingMethod))
};

struct QuoteLineRow {
    qint64 cartItemId = 0;
    QString type{};
    qint64 purchasableId = 0;
    QString name{};
    qint64 qty = 0;
    qint64 unitPrice = 0;
    qint64 lineTotal = 0;
    bool isPhysical = false;

    ZUVO_WIRE_RECORD(QuoteLineRow, w::required("cart_item_id", &QuoteLineRow::cartItemId),
                     w::required("type", &QuoteLineRow::type),
                     w::required("purchasable_id", &QuoteLineRow::purchasableId),
                     w::required("name", &QuoteLineRow::name),
                     w::required("qty", &QuoteLineRow::qty),
                     w::required("unit_price", &QuoteLineRow::unitPrice),
                     w::required("line_total", &QuoteLineRow::lineTotal),
                     w::required("is_physical", &QuoteLineRow::isPhysical))
};

// An accepted coupon (inside a quote, and the answer of the coupon check).
struct AppliedCoupon {
    QString code{};
    std::optional<QString> description{};
    QString type{};
    QString scope{};
    qint64 eligibleSubtotal = 0;
    qint64 discount = 0;
    qint64 walletGift = 0;

    ZUVO_WIRE_RECORD(AppliedCoupon, w::required("code", &AppliedCoupon::code),
                     w::nullable("description", &AppliedCoupon::description),
                     w::required("type", &AppliedCoupon::type),
                     w::required("scope", &AppliedCoupon::scope),
                     w::required("eligible_subtotal", &AppliedCoupon::eligibleSubtotal),
                     w::required("discount", &AppliedCoupon::discount),
                     w::required("wallet_gift", &AppliedCoupon::walletGift))
};

// A coupon the quote refused.
struct CouponErrorRow {
    QString type{};
    QString title{};
    QString detail{};

    ZUVO_WIRE_RECORD(CouponErrorRow, w::required("type", &CouponErrorRow::type),
                     w::required("title", &CouponErrorRow::title),
                     w::required("detail", &CouponErrorRow::detail))
};

struct CartQuote200ResponseData {
    QList<QuoteLineRow> lines{};
    qint64 itemsSubtotal = 0;
    qint64 discountTotal = 0;
    qint64 shippingTotal = 0;
    qint64 walletApplied = 0;
    qint64 grandTotal = 0;
    qint64 walletGift = 0;
    std::optional<AppliedCoupon> coupon{};
    std::optional<CouponErrorRow> couponError{};
    bool hasPhysical = false;
    qint64 unavailableCount = 0;

    ZUVO_WIRE_RECORD(CartQuote200ResponseData,
                     w::required("lines", &CartQuote200ResponseData::lines),
                     w::required("items_subtotal", &CartQuote200ResponseData::itemsSubtotal),
                     w::required("discount_total", &CartQuote200ResponseData::discountTotal),
                     w::required("shipping_total", &CartQuote200ResponseData::shippingTotal),
                     w::required("wallet_applied", &CartQuote200ResponseData::walletApplied),
                     w::required("grand_total", &CartQuote200ResponseData::grandTotal),
                     w::required("wallet_gift", &CartQuote200ResponseData::walletGift),
                     w::nullable("coupon", &CartQuote200ResponseData::coupon),
                     w::nullable("coupon_error", &CartQuote200ResponseData::couponError),
                     w::required("has_physical", &CartQuote200ResponseData::hasPhysical),
                     w::required("unavailable_count", &CartQuote200ResponseData::unavailableCount))
};

using CartQuote200Response = DataReply<"CartQuote200Response", CartQuote200ResponseData>;

// ---- Coupon check --------------------------------------------------------------------------

struct CouponsValidateRequest {
    QString code{};

    ZUVO_WIRE_RECORD(CouponsValidateRequest, w::required("code", &CouponsValidateRequest::code))
};

using CouponsValidate200Response = DataReply<"CouponsValidate200Response", AppliedCoupon>;

// ---- Shipping ------------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::ShippingMethod, ShippingMethodResource, w::required("code", &R::code),
                    w::required("title", &R::title), w::required("cost", &R::cost),
                    w::required("is_free", &R::isFree),
                    w::required("estimated_days", &R::estimatedDays))
using ShippingMethodResource = domain::ShippingMethod;

struct ShippingMethods200ResponseMeta {
    bool hasPhysical = false;
    qint64 freeShippingThreshold = 0;

    ZUVO_WIRE_RECORD(ShippingMethods200ResponseMeta,
                     w::required("has_physical", &ShippingMethods200ResponseMeta::hasPhysical),
                     w::required("free_shipping_threshold",
                                 &ShippingMethods200ResponseMeta::freeShippingThreshold))
};

using ShippingMethods200Response =
    DataMetaReply<"ShippingMethods200Response", QList<ShippingMethodResource>,
                  ShippingMethods200ResponseMeta>;

} // namespace zuvo::api
