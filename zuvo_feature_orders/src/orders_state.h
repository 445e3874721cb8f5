#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

// One order of the list.
class OrderRow {
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
    // An OrderStatus.
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QDateTime placedAt MEMBER placedAt)
    Q_PROPERTY(int itemCount MEMBER itemCount)
    Q_PROPERTY(qint64 grandTotal MEMBER grandTotal)
    Q_PROPERTY(bool needsPayment MEMBER needsPayment)

public:
    QString number;
    int status = 0;
    QDateTime placedAt;
    int itemCount = 0;
    qint64 grandTotal = 0;
    bool needsPayment = false;
};

// The orders of the list, by number.
class OrderRows : public ui::GadgetListModel<OrderRow> {
public:
    explicit OrderRows(QObject* parent = nullptr);
};

// The learner's orders, page by page.
class OrdersState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int total READ total CONSTANT)
    // The orders held so far.
    Q_PROPERTY(int held READ held CONSTANT)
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
    int held() const { return int(page.items.size()); }
    QList<OrderRow> rows() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
};

class OrdersController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::orders::OrdersState state READ state NOTIFY stateChanged)
    // The state's rows (OrderRow), changed row by row.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* rows READ rows CONSTANT)

public:
    // Queues the first load.
    explicit OrdersController(state::Ref ref, QObject* parent = nullptr);

    const OrdersState& state() const { return state_; }
    OrderRows* rows() { return &rows_; }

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
    OrderRows rows_;
};

// One progress step of an order.
class OrderStepRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool reached MEMBER reached)
    // When it was reached, if the timeline tells (`timed`).
    Q_PROPERTY(QDateTime at MEMBER at)
    Q_PROPERTY(bool timed MEMBER timed)

public:
    QString label;
    bool reached = false;
    QDateTime at;
    bool timed = false;
};

class OrderStepRows : public ui::GadgetListModel<OrderStepRow> {
public:
    explicit OrderStepRows(QObject* parent = nullptr);
};

// One line of an order.
class OrderLineRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int quantity MEMBER quantity)
    Q_PROPERTY(qint64 unitPrice MEMBER unitPrice)
    Q_PROPERTY(qint64 lineTotal MEMBER lineTotal)

public:
    QString name;
    int quantity = 0;
    qint64 unitPrice = 0;
    qint64 lineTotal = 0;
    // Lines carry no id: they are told apart by their place in the order.
    int position = 0;
};

class OrderLineRows : public ui::GadgetListModel<OrderLineRow> {
public:
    explicit OrderLineRows(QObject* parent = nullptr);
};

// One order, with its cancellation.
class OrderState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool hasOrder READ hasOrder CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(int status READ status CONSTANT)
    Q_PROPERTY(QDateTime placedAt READ placedAt CONSTANT)
    Q_PROPERTY(bool canCancel READ canCancel CONSTANT)
    // The last cancelled or refunded event (status, at, note), or an empty map.
    Q_PROPERTY(QVariantMap reversal READ reversal CONSTANT)
    // carrier, trackingCode, shippedAt (the last two may be undefined); empty map for none.
    Q_PROPERTY(QVariantMap shipment READ shipment CONSTANT)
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
    // Four steps; none without an order.
    QList<OrderStepRow> steps() const;
    QVariantMap shipment() const;
    QList<OrderLineRow> lines() const;
    QVariantMap totals() const;
    QVariantMap address() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
    QString noticeText() const { return notice ? notice->message() : QString(); }
};

class OrderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::orders::OrderState state READ state NOTIFY stateChanged)
    // The state's steps (OrderStepRow) and lines (OrderLineRow), changed row by row.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* steps READ steps CONSTANT)
    Q_PROPERTY(QObject* lines READ lines CONSTANT)

public:
    // Queues the first load of `number`.
    OrderController(state::Ref ref, QString number, QObject* parent = nullptr);

    const OrderState& state() const { return state_; }
    const QString& number() const { return number_; }
    OrderStepRows* steps() { return &steps_; }
    OrderLineRows* lines() { return &lines_; }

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
    OrderStepRows steps_;
    OrderLineRows lines_;
};

} // namespace zuvo::feature::orders
