#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

ZUVO_ENUM_MEMBERS(CartLineKind, course, part, unknown)
class CartLineKind : public DomainEnum<enums::CartLineKind, CartLineKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value fallback = unknown;
    // The wire line type, also sent as the "type" of cart telemetry; "unknown" for unknown.
    QString type() const { return wireText(); }
};

// One line of the server cart.
struct CartLine {
    qint64 itemId = 0; // identity for quantity changes, removal and quote lines
    CartLineKind kind{};
    qint64 purchasableId = 0;
    int quantity = 0;
    std::optional<QString> name{}; // none when the item is gone
    std::optional<QString> image{};
    std::optional<QString> category{};
    std::optional<QString> stockState{}; // the wire text
    bool isAvailable = false;
};

struct Cart {
    QList<CartLine> lines{};
    int count = 0;
};

struct QuoteLine {
    qint64 itemId = 0; // the cart line's itemId
    qint64 lineTotal = 0;
};

// A coupon the service accepted.
struct AppliedCoupon {
    QString code{};
    std::optional<QString> description{};
};

// A coupon the quote refused.
struct CouponRejection {
    QString type{};  // problem code
    QString title{}; // the sentence shown to the user
};

// The priced cart.
struct CartQuote {
    QList<QuoteLine> lines{};
    qint64 itemsSubtotal = 0;
    qint64 discountTotal = 0;
    qint64 shippingTotal = 0;
    qint64 walletApplied = 0;
    qint64 grandTotal = 0;
    qint64 walletGift = 0;
    std::optional<AppliedCoupon> coupon{};
    std::optional<CouponRejection> couponRejection{};
    int unavailableCount = 0;
};

// The outcome of adding to the cart.
struct CartWrite {
    int itemCount = 0;
    int added = 0;
};

} // namespace zuvo::domain
