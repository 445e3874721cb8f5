/*
 * Turns the cart's state into the values its page shows: a row per visible line, the quote's
 * figures and one status object. The functions hold no state and build fresh values at each call,
 * so nothing from an earlier state lingers in the result. Prices come from the quote and the lines
 * from the state, matched by item id, so a line can show before it has a price.
 */
#include "zuvo_feature_cart/src/cart_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_cart/src/cart_controller.h"

#include <QMap>
#include <QStringList>

namespace zuvo::feature::cart {

// A missing or unknown stock state adds no label, and an empty category is skipped so that no
// separator stands alone. Category "Brakes" with state "low" gives "Brakes  ·  موجودی کم"; with
// neither, the text is empty.
QString cartLineMeta(const domain::CartLine& line) {
    QStringList parts;
    if (line.category && !line.category->isEmpty()) {
        parts.append(*line.category);
    }
    const QString stock = line.stockState.value_or(QString());
    if (stock == QLatin1String("in_stock")) {
        parts.append(QStringLiteral("موجود در انبار"));
    } else if (stock == QLatin1String("low")) {
        parts.append(QStringLiteral("موجودی کم"));
    } else if (stock == QLatin1String("out_of_stock")) {
        parts.append(QStringLiteral("ناموجود"));
    }
    return parts.join(QStringLiteral("  ·  "));
}

QList<CartRow> cartRows(const CartState& state) {
    QMap<qint64, qint64> totals;
    if (state.quote) {
        for (const auto& priced : state.quote->lines) {
            totals.insert(priced.itemId, priced.lineTotal);
        }
    }
    QList<CartRow> out;
    for (const auto& line : state.lines()) {
        // A line the quote doesn't hold, or any line while there is no quote, finds nothing here
        // and gets an empty total rather than a zero price.
        const auto total = totals.find(line.itemId);
        CartRow row;
        row.lineId = line.itemId;
        row.name = line.name.value_or(QStringLiteral("ناموجود"));
        row.image = line.image.value_or(QString());
        row.meta = cartLineMeta(line);
        row.available = line.isAvailable;
        row.quantity = line.quantity;
        row.total =
            total == totals.end() ? QString() : core::Fa::toman(*total, {.shortUnit = true});
        row.busy = state.busyLines.contains(line.itemId);
        row.stepper = line.kind == domain::CartLineKind::part && line.isAvailable;
        out.append(row);
    }
    return out;
}

OrderFigures orderFigures(const domain::CartQuote& quote) {
    OrderFigures f;
    f.itemsSubtotal = quote.itemsSubtotal;
    f.discount = quote.discountTotal;
    // With a discount of 50000 and 20000 from the wallet, reduction is 70000 while discount stays
    // 50000.
    f.reduction = quote.discountTotal + quote.walletApplied;
    f.couponCode = quote.coupon ? quote.coupon->code : QString();
    f.shippingTotal = quote.shippingTotal;
    f.walletApplied = quote.walletApplied;
    f.grandTotal = quote.grandTotal;
    f.walletGift = quote.walletGift;
    f.unavailableCount = quote.unavailableCount;
    f.lineCount = int(quote.lines.size());
    return f;
}

CartStatus cartStatus(const CartState& state, const QString& appliedCode) {
    CartStatus s;
    s.isLoading = state.isLoading;
    s.isQuoting = state.isQuoting;
    s.isApplyingCoupon = state.isApplyingCoupon;
    s.useWallet = state.useWallet;
    s.isEmpty = state.isEmpty();
    s.hasQuote = state.hasQuote();
    s.hasFailure = state.hasFailure();
    s.lineCount = state.lineCount();
    s.couponMessage = state.couponMessage();
    s.couponDescription = state.couponDescription();
    s.appliedCode = appliedCode;
    // Without a quote the figures keep their zero defaults; hasQuote tells that apart from a real
    // total of zero.
    if (state.quote) {
        s.figures = orderFigures(*state.quote);
    }
    return s;
}

} // namespace zuvo::feature::cart
