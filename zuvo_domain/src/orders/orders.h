#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

ZUVO_ENUM_MEMBERS(OrderStatus, pending, awaitingPayment, paid, processing, shipped, delivered,
                  cancelled, refunded, unknown)
class OrderStatus : public DomainEnum<enums::OrderStatus, OrderStatus> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{awaitingPayment, u"awaiting_payment"}, {unknown}};
    static constexpr Value fallback = unknown;
    // fromWire compares exactly; any other text is unknown. wire() is also the key of the
    // label in "order_status"; none for unknown.

    // Paid, processing, shipped, delivered or refunded.
    bool isPaid() const;
};

// A stage of the order progress bar; each stands for the status of the same name.
ZUVO_ENUM_MEMBERS(OrderStage, paid, processing, shipped, delivered)
class OrderStage : public DomainEnum<enums::OrderStage, OrderStage> {
public:
    using DomainEnum::DomainEnum;
    static constexpr bool hasTexts = false;
    static constexpr Value initial = paid;
    static constexpr auto all = memberList;

    OrderStatus status() const;
};

// An order row.
struct OrderSummary {
    QString number{};
    OrderStatus status{};
    qint64 grandTotal = 0;
    QDateTime placedAt{};
    qint64 itemsSubtotal = 0;
    qint64 discountTotal = 0;
    qint64 shippingTotal = 0;
    qint64 walletApplied = 0;
    bool hasPhysical = false;
    int itemCount = 0;
    bool canCancel = false;

    bool needsPayment() const {
        return status == OrderStatus::pending || status == OrderStatus::awaitingPayment;
    }
};

struct OrderLine {
    QString name{};
    qint64 unitPrice = 0;
    int quantity = 0;
    qint64 lineTotal = 0;
};

// A timeline entry.
struct OrderEvent {
    OrderStatus status{};
    QDateTime at{};
    std::optional<QString> note{};
};

struct OrderShipment {
    QString carrier{};
    std::optional<QString> trackingCode{};
    std::optional<QDateTime> shippedAt{};
};

// The delivery address printed on an order.
struct OrderAddress {
    QString receiverName{};
    QString phone{};
    QString line{};
    std::optional<QString> province{};
    std::optional<QString> city{};

    // Province and city that are present, joined by "، ".
    QString where() const;
};

// One stage of the progress bar.
struct OrderStep {
    OrderStage stage{};
    bool done = false;
    std::optional<QDateTime> at{}; // when the stage was reached
};

// The order page.
struct Order {
    OrderSummary summary{};
    QList<OrderLine> lines{};
    QList<OrderEvent> events{}; // entries with unreadable times left out
    std::optional<QString> couponCode{};
    std::optional<OrderAddress> address{};
    std::optional<QString> notes{};
    std::optional<OrderShipment> shipment{};

    // The last cancelled or refunded event.
    std::optional<OrderEvent> reversal() const;
    // Four steps, one per stage, from the timeline and the current status.
    QList<OrderStep> steps() const;
};

// What checkout submits to place the order.
struct OrderDraft {
    std::optional<QString> couponCode{};
    std::optional<bool> useWallet{};
    std::optional<qint64> addressId{};
    std::optional<QString> shippingMethod{}; // the method's code
};

using OrdersPage = Page<OrderSummary>;

} // namespace zuvo::domain
