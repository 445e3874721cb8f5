/*
 * Turns an order status into badge text, a tint name and reversal text. The badge prefers the
 * label table and falls back to fixed step texts, while reversal text comes from the table alone.
 * The QML-facing methods take plain ints, convert them to statuses and turn a missing label into
 * an empty string.
 */
#include "zuvo_feature_orders/src/order_labels.h"

namespace zuvo::feature::orders {

using domain::OrderStage;
using domain::OrderStatus;

namespace {
const QString statusGroup = QStringLiteral("order_status");
} // namespace

QString orderStepLabel(OrderStage stage) {
    switch (stage) {
    case OrderStage::paid:
        return QStringLiteral("پرداخت شد");
    case OrderStage::processing:
        return QStringLiteral("در حال آماده‌سازی");
    case OrderStage::shipped:
        return QStringLiteral("ارسال شد");
    case OrderStage::delivered:
        return QStringLiteral("تحویل شد");
    }
    return {};
}

std::optional<QString> orderStatusLabel(const domain::EnumLabels& labels, OrderStatus status) {
    if (auto label = labels.label(statusGroup, status.wire())) {
        return label;
    }
    // Without a table entry, the status is matched to the stage that maps to it: shipped gives the
    // shipped step's text, while a status no stage maps to falls through to nullopt.
    for (OrderStage::Value stage : OrderStage::all) {
        if (OrderStage(stage).status() == status) {
            return orderStepLabel(stage);
        }
    }
    return std::nullopt;
}

std::optional<QString> reversalLabel(const domain::EnumLabels& labels, OrderStatus status) {
    // Any status but cancelled looks up the refunded entry, so callers should pass only reversed
    // orders.
    const OrderStatus code =
        status == OrderStatus::cancelled ? OrderStatus::cancelled : OrderStatus::refunded;
    return labels.label(statusGroup, code.wire());
}

QString OrderLabels::badge(int status) const {
    return orderStatusLabel(labels_, OrderStatus::Value(status)).value_or(QString());
}

QString OrderLabels::tint(int status) const {
    switch (OrderStatus::Value(status)) {
    case OrderStatus::delivered:
        return QStringLiteral("delivered");
    case OrderStatus::cancelled:
    case OrderStatus::refunded:
        return QStringLiteral("reversed");
    case OrderStatus::paid:
    case OrderStatus::processing:
    case OrderStatus::shipped:
        return QStringLiteral("active");
    default:
        return QStringLiteral("waiting");
    }
}

QString OrderLabels::reversal(int status) const {
    return reversalLabel(labels_, OrderStatus::Value(status)).value_or(QString());
}

} // namespace zuvo::feature::orders
