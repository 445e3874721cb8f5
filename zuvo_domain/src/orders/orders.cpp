/*
 * Derives the payment state, the reversal and the progress bar of an order from its status and
 * event list. Order::steps() maps each stage to its status through OrderStage::status(), which
 * links the bar to both the events and the summary.
 */
#include "zuvo_domain/src/orders/orders.h"

#include "zuvo_domain/src/checkout/checkout.h"

#include <QHash>

namespace zuvo::domain {

// Refunded counts as paid, while cancelled does not, whatever events came before it.
bool OrderStatus::isPaid() const {
    switch (value_) {
    case paid:
    case processing:
    case shipped:
    case delivered:
    case refunded:
        return true;
    default:
        return false;
    }
}

OrderStatus OrderStage::status() const {
    switch (value_) {
    case paid:
        return OrderStatus::paid;
    case processing:
        return OrderStatus::processing;
    case shipped:
        return OrderStatus::shipped;
    case delivered:
        return OrderStatus::delivered;
    }
    return OrderStatus::unknown;
}

QString OrderAddress::where() const {
    return joinPlaces(province, city);
}

std::optional<OrderEvent> Order::reversal() const {
    // Walks backwards, so the entry latest in list order wins; the times are not compared.
    for (auto it = events.crbegin(); it != events.crend(); ++it) {
        if (it->status == OrderStatus::cancelled || it->status == OrderStatus::refunded) {
            return *it;
        }
    }
    return std::nullopt;
}

QList<OrderStep> Order::steps() const {
    // The time of each status's last event.
    QHash<int, QDateTime> reached;
    for (const OrderEvent& event : events) {
        // insert() replaces an earlier time for the same status, so list order decides here too.
        reached.insert(int(event.status), event.at);
    }
    // Stays empty when the current status is no stage, such as cancelled; then only stages with an
    // event count as done.
    std::optional<qsizetype> currentAt;
    for (qsizetype j = 0; j < qsizetype(OrderStage::all.size()); ++j) {
        if (OrderStage(OrderStage::all[j]).status() == summary.status) {
            currentAt = j;
        }
    }
    QList<OrderStep> out;
    for (qsizetype j = 0; j < qsizetype(OrderStage::all.size()); ++j) {
        const OrderStage stage = OrderStage::all[j];
        const auto time = reached.constFind(int(stage.status()));
        const bool hasTime = time != reached.constEnd();
        OrderStep step;
        step.stage = stage;
        // Stages before the current one are done even without an event. With status shipped and
        // only a paid event, paid, processing and shipped are done, but only paid has a time.
        step.done = hasTime || (currentAt && j <= *currentAt);
        if (hasTime) {
            step.at = *time;
        }
        out.append(step);
    }
    return out;
}

} // namespace zuvo::domain
