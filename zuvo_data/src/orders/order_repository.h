#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/orders/orders.h"

namespace zuvo::data {

// The signed-in user's orders.
class OrderRepository {
public:
    virtual ~OrderRepository() = default;

    virtual Outcome<domain::OrdersPage> orders(int page = 1) = 0;
    virtual Outcome<domain::Order> order(QString number) = 0;
    // Places an order from the cart.
    virtual Outcome<domain::Order> place(domain::OrderDraft draft) = 0;
    // The order as the service returns it after the cancel.
    virtual Outcome<domain::Order> cancel(QString number) = 0;
};

} // namespace zuvo::data
