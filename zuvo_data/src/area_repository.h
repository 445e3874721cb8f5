#pragma once

#include <utility>

namespace zuvo::data {

// The implementation of `Port` over one service area, kept as `api_`:
//
//   class ApiOrderRepository final : public AreaRepository<OrderRepository, api::OrderApi> {
//   public:
//       using AreaRepository::AreaRepository;
//       Outcome<domain::Order> order(QString number) override;
//   };
template <typename Port, typename Area> class AreaRepository : public Port {
public:
    explicit AreaRepository(Area api) : api_(std::move(api)) {}

protected:
    Area api_;
};

} // namespace zuvo::data
