#pragma once

#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/orders/orders.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::orders {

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

} // namespace zuvo::feature::orders

Q_DECLARE_METATYPE(zuvo::feature::orders::OrderLabels)
