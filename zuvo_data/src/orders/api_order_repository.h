/*
 * Declares the order repository over the order API; its constructors and the api_ client its
 * methods use are inherited from AreaRepository, so this class adds no state of its own.
 */
#pragma once

#include "zuvo_api/src/api/order_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/orders/order_repository.h"

namespace zuvo::data {

class ApiOrderRepository final : public AreaRepository<OrderRepository, api::OrderApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::OrdersPage> orders(int page = 1) override;
    Outcome<domain::Order> order(QString number) override;
    Outcome<domain::Order> place(domain::OrderDraft draft) override;
    Outcome<domain::Order> cancel(QString number) override;
};

} // namespace zuvo::data
