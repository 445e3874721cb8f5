#pragma once

#include "zuvo_data/src/orders/order_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::orders {

inline const auto orderRepositoryProvider =
    state::Provider<std::shared_ptr<data::OrderRepository>>::port("orderRepositoryProvider");
// The labels of order and payment states; empty until the service's table is bound.
inline const auto orderLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("orderLabelsProvider");

} // namespace zuvo::feature::orders
