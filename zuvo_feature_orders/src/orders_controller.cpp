/*
 * Loads the list of orders page by page and publishes each stage as a new state with its rows. A
 * refresh starts again from page one, while loading more appends to the items already held. Both
 * check after the await that the controller and its account are still there before touching any
 * member.
 */
#include "zuvo_feature_orders/src/orders_controller.h"

#include "zuvo_feature_orders/src/order_providers.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::orders {

OrdersController::OrdersController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Queued so that construction is finished before the first state is published.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void OrdersController::publish(OrdersState next) {
    state_ = std::move(next);
    rows_.set(orderRows(state_));
    emit stateChanged();
}

OrdersState OrdersController::copy(std::optional<domain::OrdersPage> page,
                                   bool isLoadingMore) const {
    // Starting from the current state keeps the loaded page when none is passed.
    OrdersState next = state_;
    if (page) {
        next.page = std::move(*page);
    }
    next.isLoading = false;
    next.isLoadingMore = isLoadingMore;
    return next;
}

QCoro::Task<> OrdersController::refresh() {
    QPointer<OrdersController> self(this);
    const auto ref = ref_;
    // The default state drops the old items, so the list is empty while page one loads.
    publish({});
    auto ordersTask = ref.read(orderRepositoryProvider)->orders(1);
    const auto result = co_await std::move(ordersTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, false, nullptr});
    } else {
        publish({{}, false, false, result.failure()});
    }
}

QCoro::Task<> OrdersController::loadMore() {
    if (state_.isLoadingMore || !state_.hasMore()) {
        co_return;
    }
    QPointer<OrdersController> self(this);
    const auto ref = ref_;
    // Set before the request, so a repeated call returns at the check above.
    publish(copy(std::nullopt, true));
    auto ordersTask = ref.read(orderRepositoryProvider)->orders(state_.page.currentPage + 1);
    const auto result = co_await std::move(ordersTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (!result.isOk()) {
        // A failure keeps the items and currentPage, so the next call asks for the same page
        // again.
        publish(copy(std::nullopt));
        co_return;
    }
    domain::OrdersPage next = result.value();
    // Old items go first: 20 held and 10 new make 30, while the page number comes from the new
    // answer.
    next.items = state_.page.items + next.items;
    publish(copy(std::move(next)));
}

} // namespace zuvo::feature::orders
