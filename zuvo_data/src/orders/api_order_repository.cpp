/*
 * Sends order requests through the order API and turns the replies into domain values. Each method
 * gives fetched a request and a mapper: orders maps a page with toPage, while order, place and
 * cancel share orderOf, which unwraps the reply's data for toOrder. Both routes fill the summary
 * through toSummary, so a list row and a full order agree field by field. Only place has work to
 * do before its request, turning the draft's shipping code into the request's enumeration.
 */
#include "zuvo_data/src/orders/api_order_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

namespace zuvo::data {

namespace {

using domain::OrderStatus;

// The thirteen keys an order row and a full order share.
template <typename R> domain::OrderSummary toSummary(const R& r) {
    // R is either wire type; a key missing from one of them stops the build where that type is
    // mapped.
    domain::OrderSummary s;
    s.number = r.number;
    s.status = OrderStatus::fromWire(r.status);
    s.grandTotal = r.grandTotal;
    s.placedAt = requiredLocalDate(r.placedAt);
    s.itemsSubtotal = r.itemsSubtotal;
    s.discountTotal = r.discountTotal;
    s.shippingTotal = r.shippingTotal;
    s.walletApplied = r.walletApplied;
    s.hasPhysical = r.hasPhysical;
    s.itemCount = int(r.itemsCount);
    s.canCancel = r.canCancel;
    return s;
}

domain::OrdersPage toPage(const api::OrdersIndex200Response& r) {
    return pageOf(r, [](const auto& row) { return toSummary(row); });
}

domain::Order toOrder(const api::OrderResource& r) {
    domain::Order order;
    order.summary = toSummary(r);
    for (const auto& item : r.items) {
        domain::OrderLine line;
        line.name = item.name;
        line.unitPrice = item.unitPrice;
        line.quantity = int(item.qty);
        line.lineTotal = item.lineTotal;
        order.lines.append(line);
    }
    for (const auto& step : r.timeline) {
        // A step whose time does not read is left out; the rest keep the reply's order.
        const auto at = core::parseIsoDateTime(step.at);
        // With three steps of which the second has an unreadable time, the order gets the first
        // and third events and is still mapped.
        if (!at) {
            continue;
        }
        domain::OrderEvent event;
        event.status = OrderStatus::fromWire(step.status);
        // Same instant, shown in the machine's zone: 10:00 UTC reads 13:30 at +03:30.
        event.at = at->toLocalTime();
        event.note = step.note;
        order.events.append(event);
    }
    order.couponCode = r.couponCode;
    order.notes = r.notes;
    // Without an address in the reply, order.address keeps its default; the shipment below follows
    // the same rule.
    if (r.address) {
        domain::OrderAddress a;
        a.receiverName = r.address->receiverName;
        a.phone = r.address->phone;
        a.line = r.address->line;
        a.province = r.address->province;
        a.city = r.address->city;
        order.address = a;
    }
    if (r.shipment) {
        domain::OrderShipment s;
        s.carrier = r.shipment->carrier;
        s.trackingCode = r.shipment->trackingCode;
        // Goes through the optional conversion, whereas placedAt in toSummary goes through the
        // required one.
        s.shippedAt = optionalLocalDate(r.shipment->shippedAt);
        order.shipment = s;
    }
    return order;
}

// The method code as the request's enumeration; a code it lacks is refused before sending.
std::optional<api::PlaceOrderRequestShippingMethodEnum>
shippingMethodOf(const std::optional<QString>& code) {
    // No code is a valid draft, not an error: the request then carries no method.
    if (!code) {
        return std::nullopt;
    }
    if (auto method = api::wire::enumFromText<api::PlaceOrderRequestShippingMethodEnum>(*code)) {
        return method;
    }
    throw MappingError(QStringLiteral("no such shipping method: \"%1\"").arg(*code));
}

// The order of a reply that carries one.
domain::Order orderOf(const api::OrdersStore201Response& reply) {
    // The show, store and cancel replies all pass through here, so each must stay usable as this
    // one type.
    return toOrder(reply.data);
}

} // namespace

Outcome<domain::OrdersPage> ApiOrderRepository::orders(int page) {
    return fetched<domain::OrdersPage>(
        calling(api_, api::OrderApi::ordersIndex, api::pageQuery(page)), toPage);
}

Outcome<domain::Order> ApiOrderRepository::order(QString number) {
    return fetched<domain::Order>(calling(api_, api::OrderApi::ordersShow, number), orderOf);
}

Outcome<domain::Order> ApiOrderRepository::place(domain::OrderDraft draft) {
    // The lambda owns a copy of the draft because the parameter is gone once place returns. It
    // also uses api_ through this, so the repository must live until the lambda has run.
    return fetched<domain::Order>(
        [this, draft] {
            // The request is built before call is entered, so a throw from shippingMethodOf leaves
            // nothing sent.
            return api_.call(
                api::OrderApi::ordersStore,
                api::PlaceOrderRequest{.couponCode = draft.couponCode,
                                       .useWallet = draft.useWallet,
                                       .addressId = draft.addressId,
                                       .shippingMethod = shippingMethodOf(draft.shippingMethod)});
        },
        orderOf);
}

Outcome<domain::Order> ApiOrderRepository::cancel(QString number) {
    return fetched<domain::Order>(calling(api_, api::OrderApi::ordersCancel, number), orderOf);
}

} // namespace zuvo::data
