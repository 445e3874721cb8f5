#pragma once

#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

class OrdersState;

// One order of the list.
class OrderRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, number);
    // An OrderStatus.
    ZUVO_ROW_FIELD(int, status) = 0;
    ZUVO_ROW_FIELD(QDateTime, placedAt);
    ZUVO_ROW_FIELD(int, itemCount) = 0;
    ZUVO_ROW_FIELD(qint64, grandTotal) = 0;
    ZUVO_ROW_FIELD(bool, needsPayment) = false;

public:
    QString rowKey() const { return number; }
};

// What the orders page shows beside its rows, replaced whole with each state. The default is
// the list before its first answer.
class OrdersStatus {
    Q_GADGET
    QML_VALUE_TYPE(ordersStatus)
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isLoadingMore) = false;
    ZUVO_ROW_FIELD(bool, isEmpty) = false;
    ZUVO_ROW_FIELD(bool, hasMore) = false;
    ZUVO_ROW_FIELD(int, total) = 0;
    // The orders held so far.
    ZUVO_ROW_FIELD(int, held) = 0;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);

public:
    friend bool operator==(const OrdersStatus&, const OrdersStatus&) = default;
};

// The orders held, in the list's order.
QList<OrderRow> orderRows(const OrdersState& state);

OrdersStatus ordersStatus(const OrdersState& state);

} // namespace zuvo::feature::orders
