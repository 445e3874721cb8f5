#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

// The learner's orders, page by page.
class OrdersState {
    Q_GADGET
    // Each row: number, status (an OrderStatus), placedAt, itemCount, grandTotal, needsPayment.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int total READ total CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore CONSTANT)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)

public:
    domain::OrdersPage page{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};

    bool isEmpty() const { return !isLoading && !failure && page.items.isEmpty(); }
    bool hasMore() const { return page.currentPage < page.lastPage; }
    int total() const { return page.total; }
    QVariantList rows() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
};

class OrdersController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::orders::OrdersState state READ state NOTIFY stateChanged)

public:
    // Queues the first load.
    explicit OrdersController(state::Ref ref, QObject* parent = nullptr);

    const OrdersState& state() const { return state_; }

    // From the first page again.
    QCoro::Task<> refresh();
    // The next page after the rows held; one at a time.
    QCoro::Task<> loadMore();

    Q_INVOKABLE void retry() { refresh(); }
    Q_INVOKABLE void more() { loadMore(); }

signals:
    void stateChanged();

private:
    void publish(OrdersState next);
    // Keeps the page and the failure; ends the first load.
    OrdersState copy(std::optional<domain::OrdersPage> page, bool isLoadingMore = false) const;

    state::Ref ref_;
    OrdersState state_;
};

// One order, with its cancellation.
class OrderState {
    Q_GADGET
    Q_PROPERTY(bool hasOrder READ hasOrder CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(int status READ status CONSTANT)
    Q_PROPERTY(QDateTime placedAt READ placedAt CONSTANT)
    Q_PROPERTY(bool canCancel READ canCancel CONSTANT)
    // The last cancelled or refunded event (status, at, note), or an empty map.
    Q_PROPERTY(QVariantMap reversal READ reversal CONSTANT)
    // Four steps: label, reached, at (or undefined).
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
    // carrier, trackingCode, shippedAt (the last two may be undefined); empty map for none.
    Q_PROPERTY(QVariantMap shipment READ shipment CONSTANT)
    // Each line: name, quantity, unitPrice, lineTotal.
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)
    // itemsSubtotal, reduction (discount plus wallet), hasPhysical, shippingTotal,
    // couponCode, grandTotal, notes (texts empty when none).
    Q_PROPERTY(QVariantMap totals READ totals CONSTANT)
    // receiverName, where, line, phone; empty map for none.
    Q_PROPERTY(QVariantMap address READ address CONSTANT)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isCancelling MEMBER isCancelling CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)
    Q_PROPERTY(QString notice READ noticeText CONSTANT)

public:
    std::optional<domain::Order> order{};
    bool isLoading = true;
    bool isCancelling = false;
    core::FailurePtr failure{};
    core::FailurePtr notice{};

    bool hasOrder() const { return order.has_value(); }
    QString number() const { return order ? order->summary.number : QString(); }
    int status() const {
        return order ? int(order->summary.status) : int(domain::OrderStatus::unknown);
    }
    QDateTime placedAt() const { return order ? order->summary.placedAt : QDateTime(); }
    bool canCancel() const { return order && order->summary.canCancel; }
    QVariantMap reversal() const;
    QVariantList steps() const;
    QVariantMap shipment() const;
    QVariantList lines() const;
    QVariantMap totals() const;
    QVariantMap address() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
    QString noticeText() const { return notice ? notice->message() : QString(); }
};

class OrderController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::orders::OrderState state READ state NOTIFY stateChanged)

public:
    // Queues the first load of `number`.
    OrderController(state::Ref ref, QString number, QObject* parent = nullptr);

    const OrderState& state() const { return state_; }
    const QString& number() const { return number_; }

    QCoro::Task<> refresh();
    // Only a loaded order the service lets go, one request at a time. A cancelled order
    // makes the list load again when next read.
    QCoro::Task<> cancel();
    Q_INVOKABLE void noticeShown();

    Q_INVOKABLE void retry() { refresh(); }
    Q_INVOKABLE void requestCancel() { cancel(); }

signals:
    void stateChanged();

private:
    void publish(OrderState next);

    state::Ref ref_;
    QString number_;
    OrderState state_;
};

} // namespace zuvo::feature::orders
