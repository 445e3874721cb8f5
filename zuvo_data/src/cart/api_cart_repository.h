/*
 * Declares the cart repository that talks to the service through three API objects: one for the
 * cart and its quote, one for coupons, one for shipping methods. The public methods fill in the
 * base interface, and the private `announced` overloads link the writes to the base's `writes()`
 * signal.
 */
#pragma once

#include "zuvo_api/src/api/cart_api.h"
#include "zuvo_data/src/cart/cart_repository.h"

namespace zuvo::data {

class ApiCartRepository final : public CartRepository {
public:
    ApiCartRepository(api::CartApi cart, api::CouponApi coupons, api::ShippingApi shipping)
        : cart_(std::move(cart)), coupons_(std::move(coupons)), shipping_(std::move(shipping)) {}

    Outcome<domain::Cart> cart() override;
    Outcome<int> itemCount() override;
    Outcome<domain::CartWrite> addCourse(qint64 courseId) override;
    Outcome<domain::CartWrite> addBundle(qint64 courseId) override;
    Outcome<domain::CartWrite> addPart(qint64 partId) override;
    Outcome<domain::Cart> setQuantity(qint64 itemId, int quantity) override;
    Outcome<domain::Cart> remove(qint64 itemId) override;
    Outcome<domain::AppliedCoupon> validateCoupon(QString code) override;
    Outcome<domain::ShippingOptions> shippingMethods() override;
    // The defaults repeat those of the base. Default arguments follow the static type of the call,
    // so the two sets must stay equal.
    Outcome<domain::CartQuote> quote(std::optional<QString> couponCode, bool useWallet,
                                     std::optional<qint64> addressId = std::nullopt,
                                     std::optional<QString> shippingMethod = std::nullopt) override;

private:
    // The write's outcome, announced first when the service accepted it.
    Outcome<domain::CartWrite> announced(Outcome<domain::CartWrite> write);
    // For writes answered with the whole cart; the overload is picked by the outcome's type.
    Outcome<domain::Cart> announced(Outcome<domain::Cart> write);

    api::CartApi cart_;
    api::CouponApi coupons_;
    api::ShippingApi shipping_;
};

} // namespace zuvo::data
