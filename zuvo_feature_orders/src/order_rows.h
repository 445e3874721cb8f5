#pragma once

#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::orders {

class OrderState;

// The badge's label of a status: the table's "order_status" entry, else the fixed text of
// paid, processing, shipped and delivered; none for the rest.
std::optional<QString> orderStatusLabel(const domain::EnumLabels& labels,
                                        domain::OrderStatus status);
// The fixed label of a progress step.
QString orderStepLabel(domain::OrderStage stage);
// "cancelled" or "refunded" from the table only; none without an entry.
std::optional<QString> reversalLabel(const domain::EnumLabels& labels, domain::OrderStatus status);

// The label table as the order views read it; statuses are `OrderStatus` values.
class OrderLabels {
    Q_GADGET
    QML_VALUE_TYPE(orderLabels)
public:
    OrderLabels() = default;
    explicit OrderLabels(domain::EnumLabels labels) : labels_(std::move(labels)) {}

    // Empty when there is none.
    Q_INVOKABLE QString badge(int status) const;
    // "delivered", "reversed", "waiting" or "active": the badge's tint.
    Q_INVOKABLE QString tint(int status) const;
    Q_INVOKABLE QString reversal(int status) const;

    friend bool operator==(const OrderLabels& a, const OrderLabels& b) {
        return a.labels_.groups == b.labels_.groups;
    }

private:
    domain::EnumLabels labels_;
};

// One progress step of an order.
class OrderStepRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(bool, reached) = false;
    // When it was reached, if the timeline tells (`timed`).
    ZUVO_ROW_FIELD(QDateTime, at);
    ZUVO_ROW_FIELD(bool, timed) = false;

public:
    QString rowKey() const { return label; }
};

// One line of an order.
class OrderLineRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(int, quantity) = 0;
    ZUVO_ROW_FIELD(qint64, unitPrice) = 0;
    ZUVO_ROW_FIELD(qint64, lineTotal) = 0;

public:
    // Lines carry no id: they are told apart by their place in the order.
    int position = 0;
    QString rowKey() const { return QString::number(position); }
};

// The last cancelled or refunded event; `reversed` false when the order was not reversed.
// The note is empty without one.
class OrderReversalFace {
    Q_GADGET
    QML_VALUE_TYPE(orderReversalFace)
    ZUVO_ROW_FIELD(bool, reversed) = false;
    // An OrderStatus.
    ZUVO_ROW_FIELD(int, status) = 0;
    ZUVO_ROW_FIELD(QDateTime, at);
    ZUVO_ROW_FIELD(QString, note);

public:
    friend bool operator==(const OrderReversalFace&, const OrderReversalFace&) = default;
};

// The order's shipment, `shown` when it has one; the tracking code is empty without one, the
// time sent is there when `shipped`.
class OrderShipmentFace {
    Q_GADGET
    QML_VALUE_TYPE(orderShipmentFace)
    ZUVO_ROW_FIELD(bool, shown) = false;
    ZUVO_ROW_FIELD(QString, carrier);
    ZUVO_ROW_FIELD(QString, trackingCode);
    ZUVO_ROW_FIELD(bool, shipped) = false;
    ZUVO_ROW_FIELD(QDateTime, shippedAt);

public:
    friend bool operator==(const OrderShipmentFace&, const OrderShipmentFace&) = default;
};

// The order's figures in toman as QML numbers have them (the reduction is the discount plus
// the wallet), its coupon code and the learner's notes; texts empty when none.
class OrderTotalsFace {
    Q_GADGET
    QML_VALUE_TYPE(orderTotalsFace)
    ZUVO_ROW_FIELD(double, itemsSubtotal) = 0;
    ZUVO_ROW_FIELD(double, reduction) = 0;
    ZUVO_ROW_FIELD(bool, hasPhysical) = false;
    ZUVO_ROW_FIELD(double, shippingTotal) = 0;
    ZUVO_ROW_FIELD(QString, couponCode);
    ZUVO_ROW_FIELD(double, grandTotal) = 0;
    ZUVO_ROW_FIELD(QString, notes);

public:
    friend bool operator==(const OrderTotalsFace&, const OrderTotalsFace&) = default;
};

// Where the order goes, `shown` when it has an address.
class OrderAddressFace {
    Q_GADGET
    QML_VALUE_TYPE(orderAddressFace)
    ZUVO_ROW_FIELD(bool, shown) = false;
    ZUVO_ROW_FIELD(QString, receiverName);
    ZUVO_ROW_FIELD(QString, where);
    ZUVO_ROW_FIELD(QString, line);
    ZUVO_ROW_FIELD(QString, phone);

public:
    friend bool operator==(const OrderAddressFace&, const OrderAddressFace&) = default;
};

// What the order page shows beside its steps and lines, replaced whole with each state. The
// default is the order before its first answer.
class OrderFace {
    Q_GADGET
    QML_VALUE_TYPE(orderFace)
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isCancelling) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, hasOrder) = false;
    ZUVO_ROW_FIELD(QString, number);
    // An OrderStatus.
    ZUVO_ROW_FIELD(int, status) = int(domain::OrderStatus::unknown);
    ZUVO_ROW_FIELD(QDateTime, placedAt);
    ZUVO_ROW_FIELD(bool, canCancel) = false;
    ZUVO_ROW_FIELD(zuvo::feature::orders::OrderReversalFace, reversal);
    ZUVO_ROW_FIELD(zuvo::feature::orders::OrderShipmentFace, shipment);
    ZUVO_ROW_FIELD(zuvo::feature::orders::OrderTotalsFace, totals);
    ZUVO_ROW_FIELD(zuvo::feature::orders::OrderAddressFace, address);

public:
    friend bool operator==(const OrderFace&, const OrderFace&) = default;
};

// Four steps; none without an order.
QList<OrderStepRow> orderSteps(const OrderState& state);
QList<OrderLineRow> orderLines(const OrderState& state);
OrderFace orderFace(const OrderState& state);

} // namespace zuvo::feature::orders

Q_DECLARE_METATYPE(zuvo::feature::orders::OrderLabels)
