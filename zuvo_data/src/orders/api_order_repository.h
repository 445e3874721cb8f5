#pragma once

#include "zuvo_api/src/api/order_api.h"
#include "zuvo_data/src/orders/order_repository.h"

namespace zuvo::data {

class ApiOrderRepository final : public OrderRepository {
public:
    explicit ApiOrderRepository(api::OrderApi api) : api_(std::move(api)) {}

    Outcome<domain::OrdersPage> orders(int page = 1) override;
    Outcome<domain::Order> order(QString number) override;
    Outcome<domain::Order> place(domain::OrderDraft draft) override;
    Outcome<domain::Order> cancel(QString number) override;

private:
    api::OrderApi api_;
};

} // namespace zuvo::data
