/*
 * Turns an OrdersState into what the orders page shows: one OrderRow for each order held, and an
 * OrdersStatus with the flags, counts and failure beside them. Both are built anew from the state
 * at each call, so neither follows later changes.
 */
#include "zuvo_feature_orders/src/orders_rows.h"

#include "zuvo_feature_orders/src/orders_controller.h"

namespace zuvo::feature::orders {

QList<OrderRow> orderRows(const OrdersState& state) {
    QList<OrderRow> out;
    for (const domain::OrderSummary& o : state.page.items) {
        OrderRow row;
        row.number = o.number;
        row.status = int(o.status);
        row.placedAt = o.placedAt;
        row.itemCount = o.itemCount;
        row.grandTotal = o.grandTotal;
        row.needsPayment = o.needsPayment();
        out.append(row);
    }
    return out;
}

OrdersStatus ordersStatus(const OrdersState& state) {
    OrdersStatus s;
    s.isLoading = state.isLoading;
    s.isLoadingMore = state.isLoadingMore;
    s.isEmpty = state.isEmpty();
    s.hasMore = state.hasMore();
    s.total = state.total();
    s.held = state.held();
    s.failure = ui::ZuvoFailure(state.failure);
    return s;
}

} // namespace zuvo::feature::orders
