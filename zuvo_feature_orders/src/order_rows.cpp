/*
 * Converts an order's state into the value types that QML displays: rows for steps and lines, and
 * one face for everything else. The face is assembled from smaller faces for reversal, shipment,
 * totals and address, each carrying a flag or empty text where the order has no such part. Status
 * labels and tints are worked out here too, from the label table with fixed fallbacks. Nothing is
 * cached, so each call builds fresh values from the state given.
 */
#include "zuvo_feature_orders/src/order_rows.h"

#include "zuvo_feature_orders/src/order_controller.h"

namespace zuvo::feature::orders {

using domain::OrderStage;
using domain::OrderStatus;

namespace {
// The one group of the label table that badge and reversal lookups share.
const QString statusGroup = QStringLiteral("order_status");
} // namespace

QString orderStepLabel(OrderStage stage) {
    switch (stage) {
    case OrderStage::paid:
        return QStringLiteral("پرداخت شد");
    case OrderStage::processing:
        return QStringLiteral("در حال آماده‌سازی");
    case OrderStage::shipped:
        return QStringLiteral("ارسال شد");
    case OrderStage::delivered:
        return QStringLiteral("تحویل شد");
    }
    // Reached only by a value outside the four stages, which then gets an empty label.
    return {};
}

std::optional<QString> orderStatusLabel(const domain::EnumLabels& labels, OrderStatus status) {
    // A table entry wins over the fixed text, so a paid order shows the table's wording when there
    // is one.
    if (auto label = labels.label(statusGroup, status.wire())) {
        return label;
    }
    for (OrderStage::Value stage : OrderStage::all) {
        if (OrderStage(stage).status() == status) {
            return orderStepLabel(stage);
        }
    }
    return std::nullopt;
}

std::optional<QString> reversalLabel(const domain::EnumLabels& labels, OrderStatus status) {
    // Reduces the status to one of two codes: cancelled stays cancelled, and everything else, even
    // paid, becomes refunded.
    const OrderStatus code =
        status == OrderStatus::cancelled ? OrderStatus::cancelled : OrderStatus::refunded;
    return labels.label(statusGroup, code.wire());
}

QString OrderLabels::badge(int status) const {
    // QML gets an empty string where the lookup finds nothing, as it has no view of the optional.
    return orderStatusLabel(labels_, OrderStatus::Value(status)).value_or(QString());
}

QString OrderLabels::tint(int status) const {
    switch (OrderStatus::Value(status)) {
    case OrderStatus::delivered:
        return QStringLiteral("delivered");
    case OrderStatus::cancelled:
    case OrderStatus::refunded:
        return QStringLiteral("reversed");
    case OrderStatus::paid:
    case OrderStatus::processing:
    case OrderStatus::shipped:
        return QStringLiteral("active");
    // Catches every status not listed above, including unknown and ints that match no status.
    default:
        return QStringLiteral("waiting");
    }
}

QString OrderLabels::reversal(int status) const {
    return reversalLabel(labels_, OrderStatus::Value(status)).value_or(QString());
}

QList<OrderStepRow> orderSteps(const OrderState& state) {
    QList<OrderStepRow> out;
    if (!state.order) {
        return out;
    }
    for (const domain::OrderStep& step : state.order->steps()) {
        OrderStepRow row;
        row.label = orderStepLabel(step.stage);
        row.reached = step.done;
        // An invalid QDateTime stands in for a missing time, so views should check timed before
        // showing it; a step can be reached and still have no time.
        row.at = step.at.value_or(QDateTime());
        row.timed = step.at.has_value();
        out.append(row);
    }
    return out;
}

QList<OrderLineRow> orderLines(const OrderState& state) {
    QList<OrderLineRow> out;
    if (!state.order) {
        return out;
    }
    for (const domain::OrderLine& line : state.order->lines) {
        OrderLineRow row;
        row.name = line.name;
        row.quantity = line.quantity;
        row.unitPrice = line.unitPrice;
        row.lineTotal = line.lineTotal;
        // Taken before the append, so the first line gets 0 and the second 1. Two lines with the
        // same name and price therefore still have different row keys.
        row.position = int(out.size());
        out.append(row);
    }
    return out;
}

namespace {

// `Face` of the order's `part`, `shown` when there is one, its fields set by `fill`.
template <class Face, class Part, class Fill>
Face shownFace(const std::optional<Part>& part, Fill fill) {
    // Starts from the defaults, so an absent part returns shown as false with its other fields
    // untouched and fill is never called.
    Face f;
    if (part) {
        f.shown = true;
        fill(f, *part);
    }
    return f;
}

OrderReversalFace reversalFace(const domain::Order& order) {
    OrderReversalFace f;
    // The status and time mean something only when reversed is true; otherwise they keep their
    // defaults.
    if (const auto event = order.reversal()) {
        f.reversed = true;
        f.status = int(event->status);
        f.at = event->at;
        f.note = event->note.value_or(QString());
    }
    return f;
}

OrderShipmentFace shipmentFace(const domain::Order& order) {
    return shownFace<OrderShipmentFace>(order.shipment,
                                        [](OrderShipmentFace& f, const domain::OrderShipment& s) {
                                            f.carrier = s.carrier;
                                            f.trackingCode = s.trackingCode.value_or(QString());
                                            // The flag is kept apart from shown because a shipment
                                            // can exist before it has a sending time.
                                            f.shipped = s.shippedAt.has_value();
                                            f.shippedAt = s.shippedAt.value_or(QDateTime());
                                        });
}

OrderTotalsFace totalsFace(const domain::Order& order) {
    const domain::OrderSummary& s = order.summary;
    OrderTotalsFace f;
    f.itemsSubtotal = double(s.itemsSubtotal);
    // Discount and wallet are added before the conversion: 20000 off and 5000 from the wallet give
    // 25000. A double holds whole numbers exactly up to 2^53.
    f.reduction = double(s.discountTotal + s.walletApplied);
    f.hasPhysical = s.hasPhysical;
    f.shippingTotal = double(s.shippingTotal);
    f.couponCode = order.couponCode.value_or(QString());
    f.grandTotal = double(s.grandTotal);
    f.notes = order.notes.value_or(QString());
    return f;
}

OrderAddressFace addressFace(const domain::Order& order) {
    return shownFace<OrderAddressFace>(order.address,
                                       [](OrderAddressFace& f, const domain::OrderAddress& a) {
                                           f.receiverName = a.receiverName;
                                           f.where = a.where();
                                           f.line = a.line;
                                           f.phone = a.phone;
                                       });
}

} // namespace

OrderFace orderFace(const OrderState& state) {
    OrderFace f;
    f.isLoading = state.isLoading;
    f.isCancelling = state.isCancelling;
    f.failure = ui::ZuvoFailure(state.failure);
    // The flags and failure are already copied, so a load that failed still reports its failure
    // with hasOrder false, and the order's fields keep their defaults.
    if (!state.order) {
        return f;
    }
    const domain::Order& o = *state.order;
    f.hasOrder = true;
    f.number = o.summary.number;
    // Passed as an int, the form in which the label methods take a status back from QML.
    f.status = int(o.summary.status);
    f.placedAt = o.summary.placedAt;
    f.canCancel = o.summary.canCancel;
    f.reversal = reversalFace(o);
    f.shipment = shipmentFace(o);
    f.totals = totalsFace(o);
    f.address = addressFace(o);
    return f;
}

} // namespace zuvo::feature::orders
