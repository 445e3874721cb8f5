#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"

#include <optional>

namespace zuvo::data {

// The server cart, the coupon check, the shipping methods and the price quote.
class CartRepository {
public:
    virtual ~CartRepository() = default;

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
};

} // namespace zuvo::data
