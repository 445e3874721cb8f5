#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_feature_orders/src/orders_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

// The learner's orders, page by page.
class OrdersState {
    Q_GADGET

public:
    domain::OrdersPage page{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};

    bool isEmpty() const { return !isLoading && !failure && page.items.isEmpty(); }
    bool hasMore() const { return page.currentPage < page.lastPage; }
    int total() const { return page.total; }
    // The orders held so far.
    int held() const { return int(page.items.size()); }
};

class OrdersController : public QObject {
    Q_OBJECT

public:
    // Queues the first load.
    explicit OrdersController(state::Ref ref, QObject* parent = nullptr);

    const OrdersState& state() const { return state_; }
    // The state's rows, changed row by row.
    ui::GadgetListModel<OrderRow>* rows() { return &rows_; }

    // From the first page again.
    QCoro::Task<> refresh();
    // The next page after the rows held; one at a time.
    QCoro::Task<> loadMore();

signals:
    void stateChanged();

private:
    void publish(OrdersState next);
    // Keeps the page and the failure; ends the first load.
    OrdersState copy(std::optional<domain::OrdersPage> page, bool isLoadingMore = false) const;

    state::Ref ref_;
    OrdersState state_;
    ui::GadgetListModel<OrderRow> rows_;
};

// The signed-in learner's orders; reset with the account.
inline const state::Provider<std::shared_ptr<OrdersController>> ordersProvider{
    "ordersProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<OrdersController>(ref);
        ref.notifyOn(controller.get(), &OrdersController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::orders
