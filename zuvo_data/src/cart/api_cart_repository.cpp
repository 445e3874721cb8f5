/*
 * Turns calls to the cart, coupon and shipping endpoints into domain values. A method hands
 * `fetched` a request, made by `calling` or a lambda, and a mapper for the reply; the free
 * functions at the top are the shared mappers. Adds, quantity changes and removals also pass
 * through `announced`, which reports the new item count before the caller gets the result. Reads,
 * the coupon check and the quote change no cart, so they skip that step.
 */
#include "zuvo_data/src/cart/api_cart_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

domain::Cart toCart(const api::CartResource& r) {
    domain::Cart cart;
    // Taken from the reply and not worked out from `lines`, so it agrees with `itemCount` and
    // `oneAdded`, which read the same field.
    cart.count = int(r.itemsCount);
    cart.lines = mapEach(r.items, [](const api::CartLineResource& item) {
        domain::CartLine line;
        line.itemId = item.id;
        line.kind = domain::CartLineKind::fromWire(item.type);
        line.purchasableId = item.purchasableId;
        line.quantity = int(item.qty);
        line.name = item.name;
        line.image = item.image;
        line.category = item.category;
        line.stockState = item.stockState;
        line.isAvailable = item.isAvailable;
        return line;
    });
    return cart;
}

domain::AppliedCoupon toCoupon(const api::AppliedCoupon& c) {
    return domain::AppliedCoupon{.code = c.code, .description = c.description};
}

domain::CartQuote toQuote(const api::CartQuote200ResponseData& r) {
    domain::CartQuote quote;
    quote.lines = mapEach(r.lines, [](const auto& row) {
        return domain::QuoteLine{.itemId = row.cartItemId, .lineTotal = row.lineTotal};
    });
    // The amounts are copied as sent. Nothing is summed or compared here, so the grand total is
    // the service's figure even if the parts do not add up to it.
    quote.itemsSubtotal = r.itemsSubtotal;
    quote.discountTotal = r.discountTotal;
    quote.shippingTotal = r.shippingTotal;
    quote.walletApplied = r.walletApplied;
    quote.grandTotal = r.grandTotal;
    quote.walletGift = r.walletGift;
    // Coupon and rejection are tested apart: a reply with neither leaves both fields unset, and
    // the mapping does not assume that one rules out the other.
    if (r.coupon) {
        quote.coupon = toCoupon(*r.coupon);
    }
    if (r.couponError) {
        quote.couponRejection =
            domain::CouponRejection{.type = r.couponError->type, .title = r.couponError->title};
    }
    quote.unavailableCount = int(r.unavailableCount);
    return quote;
}

// The request's method for a code: only "flat" exists, compared exactly; any other code
// refuses the quote before anything is sent.
std::optional<api::QuoteRequestShippingMethodEnum> quoteMethod(const std::optional<QString>& code) {
    // No code is a valid choice: the request then carries no method and does not fall back to
    // flat.
    if (!code) {
        return std::nullopt;
    }
    if (*code == api::toString(api::QuoteRequestShippingMethodEnum::flat)) {
        return api::QuoteRequestShippingMethodEnum::flat;
    }
    // The code is quoted as given, so "Flat" ends in the message: no shipping method "Flat".
    throw MappingError(QStringLiteral("no shipping method \"%1\"").arg(*code));
}

// The cart of a reply that carries the whole cart.
domain::Cart cartOf(const api::CartShow200Response& reply) {
    return toCart(reply.data);
}

// What adding one course or part answered: the new count, and that one was added.
domain::CartWrite oneAdded(const api::CartShow200Response& reply) {
    // The 1 is fixed and not read from the reply, so an accepted add of something already in the
    // cart reports 1 as well.
    return domain::CartWrite{.itemCount = int(reply.data.itemsCount), .added = 1};
}

} // namespace

Outcome<domain::Cart> ApiCartRepository::cart() {
    return fetched<domain::Cart>(calling(cart_, api::CartApi::cartShow), cartOf);
}

Outcome<int> ApiCartRepository::itemCount() {
    // Sends the same request as `cart`, so the whole cart still travels; what is spared is mapping
    // its lines.
    return fetched<int>(calling(cart_, api::CartApi::cartShow),
                        [](const auto& reply) { return int(reply.data.itemsCount); });
}

// Waits for the write, then reports its count. `announce` is reached after a suspension and uses
// this object, so the repository must outlive the pending write.
Outcome<domain::CartWrite> ApiCartRepository::announced(Outcome<domain::CartWrite> write) {
    auto result = co_await std::move(write);
    if (result.isOk()) {
        // The signal is emitted before `co_return`, so directly connected slots have finished by
        // the time the caller resumes. A failed write emits nothing.
        announce(result.value().itemCount);
    }
    co_return result;
}

Outcome<domain::Cart> ApiCartRepository::announced(Outcome<domain::Cart> write) {
    auto result = co_await std::move(write);
    if (result.isOk()) {
        // Here the result is the whole cart, so the count comes from it and no separate field is
        // needed.
        announce(result.value().count);
    }
    co_return result;
}

Outcome<domain::CartWrite> ApiCartRepository::addCourse(qint64 courseId) {
    return announced(fetched<domain::CartWrite>(
        calling(cart_, api::CartApi::cartItemsStore,
                api::CartItemRequest{.type = api::CartItemRequestTypeEnum::course, .id = courseId}),
        oneAdded));
}

Outcome<domain::CartWrite> ApiCartRepository::addBundle(qint64 courseId) {
    return announced(fetched<domain::CartWrite>(
        calling(cart_, api::CartApi::cartBundle, courseId), [](const auto& reply) {
            // The service says how many items went in; a reply without that number counts as 0.
            // With itemsCount 5 and no addedCount the result is 5 and 0, and 5 is still announced.
            return domain::CartWrite{.itemCount = int(reply.data.itemsCount),
                                     .added = int(reply.data.addedCount.value_or(0))};
        }));
}

// Uses the same endpoint as `addCourse`. The type alone tells a part id from a course id, so the
// two must be changed together.
Outcome<domain::CartWrite> ApiCartRepository::addPart(qint64 partId) {
    return announced(fetched<domain::CartWrite>(
        calling(cart_, api::CartApi::cartItemsStore,
                api::CartItemRequest{.type = api::CartItemRequestTypeEnum::part_, .id = partId}),
        oneAdded));
}

// `itemId` is the id of the cart line, as `toCart` stores it, and not the id of the course or part
// bought.
Outcome<domain::Cart> ApiCartRepository::setQuantity(qint64 itemId, int quantity) {
    return announced(fetched<domain::Cart>(calling(cart_, api::CartApi::cartItemsUpdate, itemId,
                                                   api::CartItemsUpdateRequest{.qty = quantity}),
                                           cartOf));
}

Outcome<domain::Cart> ApiCartRepository::remove(qint64 itemId) {
    return announced(
        fetched<domain::Cart>(calling(cart_, api::CartApi::cartItemsDestroy, itemId), cartOf));
}

Outcome<domain::AppliedCoupon> ApiCartRepository::validateCoupon(QString code) {
    // The reply has a code and a description but no item count, so there is nothing to announce.
    return fetched<domain::AppliedCoupon>(calling(coupons_, api::CouponApi::couponsValidate,
                                                  api::CouponsValidateRequest{.code = code}),
                                          [](const auto& reply) { return toCoupon(reply.data); });
}

Outcome<domain::ShippingOptions> ApiCartRepository::shippingMethods() {
    return fetched<domain::ShippingOptions>(calling(shipping_, api::ShippingApi::shippingMethods),
                                            [](api::ShippingMethods200Response&& reply) {
                                                // The reply is taken as an rvalue so that the list
                                                // can be moved out. `hasPhysical` sits in `meta`,
                                                // which that move does not touch.
                                                return domain::ShippingOptions{
                                                    .methods = std::move(reply.data),
                                                    .hasPhysical = reply.meta.hasPhysical};
                                            });
}

Outcome<domain::CartQuote> ApiCartRepository::quote(std::optional<QString> couponCode,
                                                    bool useWallet, std::optional<qint64> addressId,
                                                    std::optional<QString> shippingMethod) {
    return fetched<domain::CartQuote>(
        [this, couponCode = std::move(couponCode), useWallet, addressId,
         shippingMethod = std::move(shippingMethod)] {
            // `quoteMethod` is evaluated as part of the argument, before `call` is entered. Moved
            // out of the lambda, its exception would leave `quote` directly instead of arising
            // while the request is made.
            return cart_.call(api::CartApi::cartQuote,
                              api::QuoteRequest{.couponCode = couponCode,
                                                .useWallet = useWallet,
                                                .addressId = addressId,
                                                .shippingMethod = quoteMethod(shippingMethod)});
        },
        [](const auto& reply) { return toQuote(reply.data); });
}

} // namespace zuvo::data
