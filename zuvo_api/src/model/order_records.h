#pragma once

// Orders: the paged list, one order in full with its lines, timeline, address and shipment,
// and the body that places an order from the cart. Statuses, kinds and times are plain text
// here; the order repository reads them.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// One row of the order list.
struct OrderSummaryResource {
    QString number;
    QString status;
    qint64 itemsSubtotal = 0;
    qint64 discountTotal = 0;
    qint64 shippingTotal = 0;
    qint64 walletApplied = 0;
    qint64 grandTotal = 0;
    bool hasPhysical = false;
    qint64 itemsCount = 0;
    QString placedAt;
    std::optional<QString> paidAt;
    std::optional<QString> cancelledAt;
    bool canCancel = false;

    ZUVO_WIRE_RECORD(OrderSummaryResource, w::required("number", &OrderSummaryResource::number),
                     w::required("status", &OrderSummaryResource::status),
                     w::required("items_subtotal", &OrderSummaryResource::itemsSubtotal),
                     w::required("discount_total", &OrderSummaryResource::discountTotal),
                     w::required("shipping_total", &OrderSummaryResource::shippingTotal),
                     w::required("wallet_applied", &OrderSummaryResource::walletApplied),
                     w::required("grand_total", &OrderSummaryResource::grandTotal),
                     w::required("has_physical", &OrderSummaryResource::hasPhysical),
                     w::required("items_count", &OrderSummaryResource::itemsCount),
                     w::required("placed_at", &OrderSummaryResource::placedAt),
                     w::nullable("paid_at", &OrderSummaryResource::paidAt),
                     w::nullable("cancelled_at", &OrderSummaryResource::cancelledAt),
                     w::required("can_cancel", &OrderSummaryResource::canCancel))
};

using OrdersIndex200Response = DataMetaReply<"OrdersIndex200Response", QList<OrderSummaryResource>,
                                             OrdersIndex200ResponseMeta>;

// One line of an order.
struct OrderLineResource {
    std::optional<QString> type;
    std::optional<qint64> purchasableId;
    QString name;
    std::optional<QString> sku;
    qint64 unitPrice = 0;
    qint64 qty = 0;
    qint64 lineTotal = 0;
    bool isPhysical = false;

    ZUVO_WIRE_RECORD(OrderLineResource, w::nullable("type", &OrderLineResource::type),
                     w::nullable("purchasable_id", &OrderLineResource::purchasableId),
                     w::required("name", &OrderLineResource::name),
                     w::nullable("sku", &OrderLineResource::sku),
                     w::required("unit_price", &OrderLineResource::unitPrice),
                     w::required("qty", &OrderLineResource::qty),
                     w::required("line_total", &OrderLineResource::lineTotal),
                     w::required("is_physical", &OrderLineResource::isPhysical))
};

// One step of an order's status history.
struct OrderTimelineResource {
    QString status;
    std::optional<QString> note;
    QString at;

    ZUVO_WIRE_RECORD(OrderTimelineResource, w::required("status", &OrderTimelineResource::status),
                     w::nullable("note", &OrderTimelineResource::note),
                     w::required("at", &OrderTimelineResource::at))
};

// The delivery address copied onto an order (the wire record, not the domain value).
struct OrderAddress {
    QString receiverName;
    QString phone;
    std::optional<QString> province;
    std::optional<QString> city;
    QString line;
    std::optional<QString> postalCode;

    ZUVO_WIRE_RECORD(OrderAddress, w::required("receiver_name", &OrderAddress::receiverName),
                     w::required("phone", &OrderAddress::phone),
                     w::nullable("province", &OrderAddress::province),
                     w::nullable("city", &OrderAddress::city),
                     w::required("line", &OrderAddress::line),
                     w::nullable("postal_code", &OrderAddress::postalCode))
};

struct ShipmentResource {
    QString carrier;
    std::optional<QString> trackingCode;
    QString status;
    std::optional<QString> shippedAt;
    std::optional<QString> deliveredAt;

    ZUVO_WIRE_RECORD(ShipmentResource, w::required("carrier", &ShipmentResource::carrier),
                     w::nullable("tracking_code", &ShipmentResource::trackingCode),
                     w::required("status", &ShipmentResource::status),
                     w::nullable("shipped_at", &ShipmentResource::shippedAt),
                     w::nullable("delivered_at", &ShipmentResource::deliveredAt))
};

// One order in full: the summary's thirteen keys, then seven more.
struct OrderResource : OrderSummaryResource {
    QList<OrderLineResource> items;
    std::optional<QString> couponCode;
    std::optional<QString> shippingMethod;
    std::optional<OrderAddress> address;
    std::optional<QString> notes;
    QList<OrderTimelineResource> timeline;
    std::optional<ShipmentResource> shipment;

    using R = OrderResource;
    ZUVO_WIRE_RECORD_ON(OrderResource, OrderSummaryResource, w::required("items", &R::items),
                        w::nullable("coupon_code", &R::couponCode),
                        w::nullable("shipping_method", &R::shippingMethod),
                        w::nullable("address", &R::address), w::nullable("notes", &R::notes),
                        w::required("timeline", &R::timeline),
                        w::nullable("shipment", &R::shipment))
};

// The reply of placing, showing and cancelling an order.
using OrdersStore201Response = DataReply<"OrdersStore201Response", OrderResource>;

enum class PlaceOrderRequestShippingMethodEnum { flat };
ZUVO_WIRE_ENUM(PlaceOrderRequestShippingMethodEnum,
               {PlaceOrderRequestShippingMethodEnum::flat, "flat"})

// Turns the caller's cart into an order; only the keys that are set are sent.
struct PlaceOrderRequest {
    std::optional<QString> couponCode;
    std::optional<bool> useWallet;
    std::optional<qint64> addressId;
    std::optional<PlaceOrderRequestShippingMethodEnum> shippingMethod;
    std::optional<QString> notes{};

    ZUVO_WIRE_RECORD(PlaceOrderRequest, w::optional("coupon_code", &PlaceOrderRequest::couponCode),
                     w::optional("use_wallet", &PlaceOrderRequest::useWallet),
                     w::optional("address_id", &PlaceOrderRequest::addressId),
                     w::optional("shipping_method", &PlaceOrderRequest::shippingMethod),
                     w::optional("notes", &PlaceOrderRequest::notes))
};

} // namespace zuvo::api
