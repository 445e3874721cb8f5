#pragma once

#include "zuvo_data/src/orders/order_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_feature_orders/src/orders_state.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::orders {

inline const auto orderRepositoryProvider =
    state::Provider<std::shared_ptr<data::OrderRepository>>::port("orderRepositoryProvider");
// The labels of order and payment states; empty until the service's table is bound.
inline const auto orderLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("orderLabelsProvider");

// The signed-in learner's orders; reset with the account.
inline const state::Provider<std::shared_ptr<OrdersController>> ordersProvider{
    "ordersProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<OrdersController>(ref);
        ref.notifyOn(controller.get(), &OrdersController::stateChanged);
        return controller;
    }};

// One order by its number, released when no page shows it.
inline const state::Family<std::shared_ptr<OrderController>, QString> orderProvider{
    "orderProvider", [](state::Ref& ref, const QString& number) {
        auto controller = std::make_shared<OrderController>(ref, number);
        ref.notifyOn(controller.get(), &OrderController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::orders
