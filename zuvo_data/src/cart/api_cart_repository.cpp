#include "zuvo_data/src/cart/api_cart_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

domain::Cart toCart(const api::CartResource& r) {
    domain::Cart cart;
    cart.count = int(r.itemsCount);
    cart.lines.reserve(r.items.size());
    for (const auto& item : r.items) {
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
        cart.lines.append(line);
    }
    return cart;
}

domain::AppliedCoupon toCoupon(const api::AppliedCoupon& c) {
    return domain::AppliedCoupon{.code = c.code, .description = c.description};
}

domain::CartQuote toQuote(const api::CartQuote200ResponseData& r) {
    domain::CartQuote quote;
    quote.lines.reserve(r.lines.size());
    for (const auto& row : r.lines) {
        quote.lines.append(domain::QuoteLine{.itemId = row.cartItemId, .lineTotal = row.lineTotal});
    }
    quote.itemsSubtotal = r.itemsSubtotal;
    quote.discountTotal = r.discountTotal;
    quote.shippingTotal = r.shippingTotal;
    quote.walletApplied = r.walletApplied;
    quote.grandTotal = r.grandTotal;
    quote.walletGift = r.walletGift;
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
    if (!code) {
        return std::nullopt;
    }
    if (*code == api::toString(api::QuoteRequestShippingMethodEnum::flat)) {
        return api::QuoteRequestShippingMethodEnum::flat;
    }
    throw MappingError(QStringLiteral("no shipping method \"%1\"").arg(*code));
}

} // namespace

Outcome<domain::Cart> ApiCartRepository::cart() {
    return guarded<domain::Cart>([this]() -> QCoro::Task<domain::Cart> {
        co_return toCart(requireData(co_await cart_.cartShow()).data);
    });
}

Outcome<int> ApiCartRepository::itemCount() {
    return guarded<int>([this]() -> QCoro::Task<int> {
        co_return int(requireData(co_await cart_.cartShow()).data.itemsCount);
    });
}

Outcome<domain::CartWrite> ApiCartRepository::addCourse(qint64 courseId) {
    return guarded<domain::CartWrite>([this, courseId]() -> QCoro::Task<domain::CartWrite> {
        auto call = cart_.cartItemsStore(
            api::CartItemRequest{.type = api::CartItemRequestTypeEnum::course, .id = courseId});
        const auto reply = requireData(co_await std::move(call));
        co_return domain::CartWrite{.itemCount = int(reply.data.itemsCount), .added = 1};
    });
}

Outcome<domain::CartWrite> ApiCartRepository::addBundle(qint64 courseId) {
    return guarded<domain::CartWrite>([this, courseId]() -> QCoro::Task<domain::CartWrite> {
        const auto reply = requireData(co_await cart_.cartBundle(courseId));
        co_return domain::CartWrite{.itemCount = int(reply.data.itemsCount),
                                    .added = int(reply.data.addedCount.value_or(0))};
    });
}

Outcome<domain::CartWrite> ApiCartRepository::addPart(qint64 partId) {
    return guarded<domain::CartWrite>([this, partId]() -> QCoro::Task<domain::CartWrite> {
        auto call = cart_.cartItemsStore(
            api::CartItemRequest{.type = api::CartItemRequestTypeEnum::part_, .id = partId});
        const auto reply = requireData(co_await std::move(call));
        co_return domain::CartWrite{.itemCount = int(reply.data.itemsCount), .added = 1};
    });
}

Outcome<domain::Cart> ApiCartRepository::setQuantity(qint64 itemId, int quantity) {
    return guarded<domain::Cart>([this, itemId, quantity]() -> QCoro::Task<domain::Cart> {
        auto call = cart_.cartItemsUpdate(itemId, api::CartItemsUpdateRequest{.qty = quantity});
        co_return toCart(requireData(co_await std::move(call)).data);
    });
}

Outcome<domain::Cart> ApiCartRepository::remove(qint64 itemId) {
    return guarded<domain::Cart>([this, itemId]() -> QCoro::Task<domain::Cart> {
        co_return toCart(requireData(co_await cart_.cartItemsDestroy(itemId)).data);
    });
}

Outcome<domain::AppliedCoupon> ApiCartRepository::validateCoupon(QString code) {
    return guarded<domain::AppliedCoupon>(
        [this, code = std::move(code)]() -> QCoro::Task<domain::AppliedCoupon> {
            auto call = coupons_.couponsValidate(api::CouponsValidateRequest{.code = code});
            const auto reply = requireData(co_await std::move(call));
            co_return toCoupon(reply.data);
        });
}

Outcome<domain::ShippingOptions> ApiCartRepository::shippingMethods() {
    return guarded<domain::ShippingOptions>([this]() -> QCoro::Task<domain::ShippingOptions> {
        const auto reply = requireData(co_await shipping_.shippingMethods());
        domain::ShippingOptions options;
        options.methods.reserve(reply.data.size());
        for (const auto& m : reply.data) {
            options.methods.append(domain::ShippingMethod{.code = m.code,
                                                          .title = m.title,
                                                          .cost = m.cost,
                                                          .isFree = m.isFree,
                                                          .estimatedDays = int(m.estimatedDays)});
        }
        options.hasPhysical = reply.meta.hasPhysical;
        co_return options;
    });
}

Outcome<domain::CartQuote> ApiCartRepository::quote(std::optional<QString> couponCode,
                                                    bool useWallet, std::optional<qint64> addressId,
                                                    std::optional<QString> shippingMethod) {
    return guarded<domain::CartQuote>(
        [this, couponCode = std::move(couponCode), useWallet, addressId,
         shippingMethod = std::move(shippingMethod)]() -> QCoro::Task<domain::CartQuote> {
            api::QuoteRequest request{.couponCode = couponCode,
                                      .useWallet = useWallet,
                                      .addressId = addressId,
                                      .shippingMethod = quoteMethod(shippingMethod)};
            const auto reply = requireData(co_await cart_.cartQuote(std::move(request)));
            co_return toQuote(reply.data);
        });
}

} // namespace zuvo::data
