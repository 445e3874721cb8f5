#include "zuvo_feature_orders/src/order_controller.h"

#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"

#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace zuvo::feature::orders {

OrderController::OrderController(state::Ref ref, QString number, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), number_(std::move(number)) {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void OrderController::publish(OrderState next) {
    state_ = std::move(next);
    steps_.set(orderSteps(state_));
    lines_.set(orderLines(state_));
    emit stateChanged();
}

QCoro::Task<> OrderController::refresh() {
    QPointer<OrderController> self(this);
    const auto ref = ref_;
    publish({});
    auto orderTask = ref.read(orderRepositoryProvider)->order(number_);
    const auto result = co_await std::move(orderTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr, nullptr});
    } else {
        publish({std::nullopt, false, false, result.failure(), nullptr});
    }
}

QCoro::Task<> OrderController::cancel() {
    if (!state_.order || !state_.order->summary.canCancel || state_.isCancelling) {
        co_return;
    }
    QPointer<OrderController> self(this);
    const auto ref = ref_;
    publish({state_.order, false, true, nullptr, nullptr});
    auto cancelTask = ref.read(orderRepositoryProvider)->cancel(number_);
    const auto result = co_await std::move(cancelTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr, nullptr});
        // The list shows this order's old status until it loads again.
        try {
            ref.invalidate(ordersProvider);
        } catch (const std::logic_error&) { // this page's value went meanwhile
        }
    } else {
        publish({state_.order, false, false, nullptr, result.failure()});
    }
}

void OrderController::noticeShown() {
    if (state_.notice) {
        publish({state_.order, false, false, nullptr, nullptr});
    }
}

} // namespace zuvo::feature::orders
