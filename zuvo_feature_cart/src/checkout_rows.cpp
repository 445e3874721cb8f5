/*
 * Turns a CheckoutState into plain values for the checkout page: row lists for shipping and
 * gateways, and one CheckoutStatus for the rest. The functions keep nothing between calls, so they
 * are run again on each new state. Parts of the state that have not arrived yet give empty lists
 * or default figures, never an error.
 */
#include "zuvo_feature_cart/src/checkout_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_cart/src/checkout_controller.h"

namespace zuvo::feature::cart {

QString CheckoutCopy::payWith(const QString& gatewayTitle) {
    return QStringLiteral("پرداخت") + QStringLiteral(" با ") + gatewayTitle;
}

QString CheckoutCopy::estimated(int days) {
    return core::Fa::counted(days, QStringLiteral("روز کاری"));
}

QString CheckoutCopy::walletApplied(qint64 amount) {
    return core::Fa::toman(amount, {.shortUnit = true}) +
           QStringLiteral(" از کیف پول کم می‌شود");
}

// Gives no rows until the shipping options have arrived; hasShipping in the status is what tells
// that case from an answer with no methods.
QList<ShippingRow> shippingRows(const CheckoutState& state) {
    QList<ShippingRow> out;
    if (!state.shipping) {
        return out;
    }
    for (const domain::ShippingMethod& m : state.shipping->methods) {
        ShippingRow row;
        row.code = m.code;
        row.title = m.title;
        row.estimated = CheckoutCopy::estimated(m.estimatedDays);
        row.price = core::Fa::toman(m.cost, {.shortUnit = true});
        row.isFree = m.isFree;
        // With no code chosen yet the optional is empty and no row is selected; the first test
        // also guards the dereference.
        row.selected = state.shippingCode && *state.shippingCode == m.code;
        out.append(row);
    }
    return out;
}

namespace {

// Shared by the direct and credit lists, which both compare with the same chosen gateway, so a
// choice in one list leaves the other unselected unless it holds the same id.
QList<GatewayRow> gatewayRows(const QList<domain::PaymentGateway>& gateways,
                              const std::optional<QString>& selected) {
    QList<GatewayRow> out;
    for (const domain::PaymentGateway& g : gateways) {
        GatewayRow row;
        row.gatewayId = g.id;
        row.title = g.title;
        // The row has no optional fields, so a missing subtitle or logo reaches the page as an
        // empty string.
        row.subtitle = g.subtitle.value_or(QString());
        row.logo = g.logoUrl.value_or(QString());
        row.selected = selected && *selected == g.id;
        out.append(row);
    }
    return out;
}

} // namespace

QList<GatewayRow> directGatewayRows(const CheckoutState& state) {
    return state.gateways ? gatewayRows(state.gateways->direct(), state.gatewayDriver)
                          : QList<GatewayRow>{};
}

QList<GatewayRow> creditGatewayRows(const CheckoutState& state) {
    return state.gateways ? gatewayRows(state.gateways->credit(), state.gatewayDriver)
                          : QList<GatewayRow>{};
}

CheckoutStatus checkoutStatus(const CheckoutState& state) {
    CheckoutStatus s;
    s.isLoading = state.isLoading;
    s.isQuoting = state.isQuoting;
    s.isPlacing = state.isPlacing;
    s.useWallet = state.useWallet;
    s.hasShipping = state.hasShipping();
    s.needsAddress = state.needsAddress();
    s.hasQuote = state.hasQuote();
    s.needsGateway = state.needsGateway();
    s.canPay = state.canPay();
    s.gatewayLabel = state.gatewayLabel();
    s.placementMessage = state.placementMessage();
    // Without a quote the figures keep their defaults; hasQuote tells the page whether they mean
    // anything.
    if (state.quote) {
        s.figures = orderFigures(*state.quote);
    }
    return s;
}

} // namespace zuvo::feature::cart
