/*
 * Fetches one page of the caller's orders; the page number always goes out, as in page=2.
 */
#include "zuvo_api/src/api/order_api.h"

namespace zuvo::api {

PendingAnswer<OrdersIndex200Response> OrderApi::ordersIndex(qint64 page) const {
    Operation op = operation(OrderEndpoints::ordersIndex);
    op.query.always("page", page);
    return send(OrderEndpoints::ordersIndex, std::move(op));
}

} // namespace zuvo::api
