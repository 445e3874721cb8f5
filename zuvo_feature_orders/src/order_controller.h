#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

// One order, with its cancellation.
class OrderState {
    Q_GADGET

public:
    std::optional<domain::Order> order{};
    bool isLoading = true;
    bool isCancelling = false;
    core::FailurePtr failure{};
    core::FailurePtr notice{};

    bool hasOrder() const { return order.has_value(); }
    QString number() const { return order ? order->summary.number : QString(); }
    QString noticeText() const { return notice ? notice->message() : QString(); }
};

class OrderController : public QObject {
    Q_OBJECT

public:
    // Queues the first load of `number`.
    OrderController(state::Ref ref, QString number, QObject* parent = nullptr);

    const OrderState& state() const { return state_; }
    const QString& number() const { return number_; }
    // The state's steps and lines, changed row by row.
    ui::GadgetListModel<OrderStepRow>* steps() { return &steps_; }
    ui::GadgetListModel<OrderLineRow>* lines() { return &lines_; }

    QCoro::Task<> refresh();
    // Only a loaded order the service lets go, one request at a time. A cancelled order
    // makes the list load again when next read.
    QCoro::Task<> cancel();
    // The page has shown the failure of a cancellation.
    void noticeShown();

signals:
    void stateChanged();

private:
    void publish(OrderState next);
    // Awaits an answer about the order, then shows the order it names, or what `failed` makes
    // of its failure; true for an order. False, and nothing shown, when the controller or its
    // account went meanwhile.
    QCoro::Task<bool> land(data::Outcome<domain::Order> request,
                           std::function<OrderState(core::FailurePtr)> failed);

    state::Ref ref_;
    QString number_;
    OrderState state_;
    ui::GadgetListModel<OrderStepRow> steps_;
    ui::GadgetListModel<OrderLineRow> lines_;
};

// One order by its number, released when no page shows it.
inline const state::Family<std::shared_ptr<OrderController>, QString> orderProvider{
    "orderProvider", [](state::Ref& ref, const QString& number) {
        auto controller = std::make_shared<OrderController>(ref, number);
        ref.notifyOn(controller.get(), &OrderController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::orders
