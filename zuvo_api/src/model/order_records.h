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
    ZUVO_WIRE_FIELDS(OrderSummaryResource);
    ZUVO_WIRE_REQUIRED(QString, number, "number");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_REQUIRED(qint64, itemsSubtotal, "items_subtotal");
    ZUVO_WIRE_REQUIRED(qint64, discountTotal, "discount_total");
    ZUVO_WIRE_REQUIRED(qint64, shippingTotal, "shipping_total");
    ZUVO_WIRE_REQUIRED(qint64, walletApplied, "wallet_applied");
    ZUVO_WIRE_REQUIRED(qint64, grandTotal, "grand_total");
    ZUVO_WIRE_REQUIRED(bool, hasPhysical, "has_physical");
    ZUVO_WIRE_REQUIRED(qint64, itemsCount, "items_count");
    ZUVO_WIRE_REQUIRED(QString, placedAt, "placed_at");
    ZUVO_WIRE_NULLABLE(QString, paidAt, "paid_at");
    ZUVO_WIRE_NULLABLE(QString, cancelledAt, "cancelled_at");
    ZUVO_WIRE_REQUIRED(bool, canCancel, "can_cancel");
};

using OrdersIndex200Response = DataMetaReply<"OrdersIndex200Response", QList<OrderSummaryResource>,
                                             OrdersIndex200ResponseMeta>;

// One line of an order.
struct OrderLineResource {
    ZUVO_WIRE_FIELDS(OrderLineResource);
    ZUVO_WIRE_NULLABLE(QString, type, "type");
    ZUVO_WIRE_NULLABLE(qint64, purchasableId, "purchasable_id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_NULLABLE(QString, sku, "sku");
    ZUVO_WIRE_REQUIRED(qint64, unitPrice, "unit_price");
    ZUVO_WIRE_REQUIRED(qint64, qty, "qty");
    ZUVO_WIRE_REQUIRED(qint64, lineTotal, "line_total");
    ZUVO_WIRE_REQUIRED(bool, isPhysical, "is_physical");
};

// One step of an order's status history.
struct OrderTimelineResource {
    ZUVO_WIRE_FIELDS(OrderTimelineResource);
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_NULLABLE(QString, note, "note");
    ZUVO_WIRE_REQUIRED(QString, at, "at");
};

// The delivery address copied onto an order (the wire record, not the domain value).
struct OrderAddress {
    ZUVO_WIRE_FIELDS(OrderAddress);
    ZUVO_WIRE_REQUIRED(QString, receiverName, "receiver_name");
    ZUVO_WIRE_REQUIRED(QString, phone, "phone");
    ZUVO_WIRE_NULLABLE(QString, province, "province");
    ZUVO_WIRE_NULLABLE(QString, city, "city");
    ZUVO_WIRE_REQUIRED(QString, line, "line");
    ZUVO_WIRE_NULLABLE(QString, postalCode, "postal_code");
};

struct ShipmentResource {
    ZUVO_WIRE_FIELDS(ShipmentResource);
    ZUVO_WIRE_REQUIRED(QString, carrier, "carrier");
    ZUVO_WIRE_NULLABLE(QString, trackingCode, "tracking_code");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_NULLABLE(QString, shippedAt, "shipped_at");
    ZUVO_WIRE_NULLABLE(QString, deliveredAt, "delivered_at");
};

// One order in full: the summary's thirteen keys, then seven more.
struct OrderResource : OrderSummaryResource {
    ZUVO_WIRE_FIELDS_ON(OrderResource, OrderSummaryResource);
    ZUVO_WIRE_REQUIRED(QList<OrderLineResource>, items, "items");
    ZUVO_WIRE_NULLABLE(QString, couponCode, "coupon_code");
    ZUVO_WIRE_NULLABLE(QString, shippingMethod, "shipping_method");
    ZUVO_WIRE_NULLABLE(OrderAddress, address, "address");
    ZUVO_WIRE_NULLABLE(QString, notes, "notes");
    ZUVO_WIRE_REQUIRED(QList<OrderTimelineResource>, timeline, "timeline");
    ZUVO_WIRE_NULLABLE(ShipmentResource, shipment, "shipment");
};

// The reply of placing, showing and cancelling an order.
using OrdersStore201Response = DataReply<"OrdersStore201Response", OrderResource>;

enum class PlaceOrderRequestShippingMethodEnum { flat };
ZUVO_WIRE_ENUM(PlaceOrderRequestShippingMethodEnum,
               {PlaceOrderRequestShippingMethodEnum::flat, "flat"})

// Turns the caller's cart into an order; only the keys that are set are sent.
struct PlaceOrderRequest {
    ZUVO_WIRE_FIELDS(PlaceOrderRequest);
    ZUVO_WIRE_OPTIONAL(QString, couponCode, "coupon_code");
    ZUVO_WIRE_OPTIONAL(bool, useWallet, "use_wallet");
    ZUVO_WIRE_OPTIONAL(qint64, addressId, "address_id");
    ZUVO_WIRE_OPTIONAL(PlaceOrderRequestShippingMethodEnum, shippingMethod, "shipping_method");
    ZUVO_WIRE_OPTIONAL(QString, notes, "notes");
};

} // namespace zuvo::api
