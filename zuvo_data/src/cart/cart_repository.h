#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"

#include <QObject>
#include <optional>

namespace zuvo::data {

// The writes to the cart that the service accepted, each with the cart's item count after it.
// It is told before the write's caller sees the answer.
class CartWrites : public QObject {
    Q_OBJECT

signals:
    void written(int itemCount);
};

// The server cart, the coupon check, the shipping methods and the price quote. Every write the
// service accepts (the adds, a quantity, a removal) is announced on `writes()`, whoever made it.
class CartRepository {
public:
    virtual ~CartRepository() = default;

    CartWrites* writes() { return &writes_; }

    virtual Outcome<domain::Cart> cart() = 0;
    // The cart's item count alone (the badge).
    virtual Outcome<int> itemCount() = 0;
    virtual Outcome<domain::CartWrite> addCourse(qint64 courseId) = 0;
    // A course together with its parts.
    virtual Outcome<domain::CartWrite> addBundle(qint64 courseId) = 0;
    virtual Outcome<domain::CartWrite> addPart(qint64 partId) = 0;
    // The quantity is sent as given; bounds are the caller's.
    virtual Outcome<domain::Cart> setQuantity(qint64 itemId, int quantity) = 0;
    virtual Outcome<domain::Cart> remove(qint64 itemId) = 0;
    // The code as given (the caller trims it).
    virtual Outcome<domain::AppliedCoupon> validateCoupon(QString code) = 0;
    virtual Outcome<domain::ShippingOptions> shippingMethods() = 0;
    // The cart priced by the service. A refused coupon still yields Ok, with the rejection.
    virtual Outcome<domain::CartQuote>
    quote(std::optional<QString> couponCode, bool useWallet,
          std::optional<qint64> addressId = std::nullopt,
          std::optional<QString> shippingMethod = std::nullopt) = 0;

protected:
    void announce(int itemCount) { emit writes_.written(itemCount); }

private:
    CartWrites writes_;
};

} // namespace zuvo::data
