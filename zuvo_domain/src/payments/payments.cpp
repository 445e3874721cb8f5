/*
 * Picks a gateway from those offered, splits the offer by kind, and turns a payment hand-off into
 * a browser link. credit() and direct() test the same kind in opposite ways, so each gateway lands
 * in exactly one list, in the offered order. url() answers none at the first check that fails.
 */
#include "zuvo_domain/src/payments/payments.h"

#include "zuvo_core/src/outside_link.h"
#include "zuvo_core/src/uri_text.h"

#include <QStringList>

namespace zuvo::domain {

std::optional<QString> GatewayOptions::preferred(const std::optional<QString>& lastUsedId) const {
    if (gateways.isEmpty()) {
        return std::nullopt;
    }
    if (lastUsedId) {
        for (const PaymentGateway& g : gateways) {
            if (g.id == *lastUsedId) {
                return g.id;
            }
        }
    }
    for (const PaymentGateway& g : gateways) {
        if (g.isDefault) {
            return g.id;
        }
    }
    // With no gateway flagged as default the order of the offer decides; first() needs the empty
    // check above.
    return gateways.first().id;
}

QList<PaymentGateway> GatewayOptions::credit() const {
    QList<PaymentGateway> out;
    for (const PaymentGateway& g : gateways) {
        if (g.kind == GatewayKind::bnpl) {
            out.append(g);
        }
    }
    return out;
}

QList<PaymentGateway> GatewayOptions::direct() const {
    QList<PaymentGateway> out;
    for (const PaymentGateway& g : gateways) {
        if (g.kind != GatewayKind::bnpl) {
            out.append(g);
        }
    }
    return out;
}

std::optional<QUrl> PaymentIntent::url() const {
    // The method is compared in upper case, so "get" passes and "POST" gives none.
    if (action.isEmpty() || method.toUpper() != QLatin1String("GET")) {
        return std::nullopt;
    }
    QUrl link(action, QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty()) {
        return std::nullopt;
    }
    // The link leaves the program: only http(s) addresses are handed to the browser.
    if (!core::isOpenableLink(link)) {
        return std::nullopt;
    }
    // Without inputs the address goes out with its own query untouched, not parsed and encoded
    // again.
    if (inputs.isEmpty()) {
        return link;
    }
    OrderedMap<QString, QString> params;
    if (link.hasQuery()) {
        const auto existing = core::parseQuery(link.query(QUrl::FullyEncoded));
        if (!existing) {
            return std::nullopt;
        }
        for (const auto& [name, value] : *existing) {
            params.insert(name, value);
        }
    }
    for (const auto& [name, value] : inputs) {
        // Inputs go in after the address's own parameters, so they win: "?a=1&b=2" with inputs b=3
        // and c=4 sends b once, as 3.
        params.insert(name, value);
    }
    QStringList pieces;
    for (const auto& [name, value] : params) {
        // Name and value are encoded before joining, so that an "&" or "=" inside a value is not
        // read as a separator.
        pieces.append(core::encodeFormComponent(name) + u'=' + core::encodeFormComponent(value));
    }
    link.setQuery(pieces.join(u'&'), QUrl::StrictMode);
    return link;
}

} // namespace zuvo::domain
