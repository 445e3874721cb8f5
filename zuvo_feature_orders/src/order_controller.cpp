/*
 * Loads and cancels one order, publishing each stage as a whole new state from which the step and
 * line models are rebuilt. Both requests go through one shared await, which publishes the answer
 * or a failure state chosen by the caller. Its result tells the caller whether an order arrived,
 * and so whether members may still be used.
 */
#include "zuvo_feature_orders/src/order_controller.h"

#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"

#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace zuvo::feature::orders {

namespace {

// `order` as shown at rest: nothing pending, nothing to announce.
OrderState shown(std::optional<domain::Order> order) {
    return {std::move(order), false, false, nullptr, nullptr};
}

} // namespace

OrderController::OrderController(state::Ref ref, QString number, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), number_(std::move(number)) {
    // Deferred to the event loop so the provider can connect to stateChanged before the first
    // publish; with this as context, the call is dropped if the controller dies first.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void OrderController::publish(OrderState next) {
    // The state goes first because both models derive from it, and the signal last so listeners
    // find all three in agreement.
    state_ = std::move(next);
    steps_.set(orderSteps(state_));
    lines_.set(orderLines(state_));
    emit stateChanged();
}

QCoro::Task<bool> OrderController::land(data::Outcome<domain::Order> request,
                                        std::function<OrderState(core::FailurePtr)> failed) {
    // The guard and the copied ref live in the coroutine frame, so they can be checked after the
    // await even if the controller is gone.
    QPointer<OrderController> self(this);
    const auto ref = ref_;
    const auto result = co_await std::move(request);
    if (!self || !ref.isCurrent()) {
        co_return false;
    }
    publish(result.isOk() ? shown(result.value()) : failed(result.failure()));
    co_return result.isOk();
}

QCoro::Task<> OrderController::refresh() {
    publish({});
    auto orderTask = land(ref_.read(orderRepositoryProvider)->order(number_), [](auto failure) {
        return OrderState{std::nullopt, false, false, std::move(failure), nullptr};
    });
    co_await std::move(orderTask);
}

QCoro::Task<> OrderController::cancel() {
    if (!state_.order || !state_.order->summary.canCancel || state_.isCancelling) {
        co_return;
    }
    // Published before the request starts, so a second cancel stops at the isCancelling check
    // above.
    publish({state_.order, false, true, nullptr, nullptr});
    // A refused cancellation keeps the order shown and is announced.
    auto cancelTask = land(ref_.read(orderRepositoryProvider)->cancel(number_),
                           [order = state_.order](auto failure) {
                               return OrderState{order, false, false, nullptr, std::move(failure)};
                           });
    if (co_await std::move(cancelTask)) {
        // The list shows this order's old status until it loads again.
        try {
            // Reached only when land returned true, which also proves that the controller outlived
            // the await.
            ref_.invalidate(ordersProvider);
        } catch (const std::logic_error&) { // this page's value went meanwhile
        }
    }
}

void OrderController::noticeShown() {
    if (state_.notice) {
        publish(shown(state_.order));
    }
}

} // namespace zuvo::feature::orders
