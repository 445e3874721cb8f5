#pragma once

#include "zuvo_domain/src/collections.h"
#include "zuvo_domain/src/domain_enum.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace zuvo::domain {

// wire(): none for unknown.
ZUVO_ENUM_MEMBERS(GatewayKind, card, aggregator, bnpl, test, unknown)
class GatewayKind : public DomainEnum<enums::GatewayKind, GatewayKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{unknown}};
    static constexpr Value fallback = unknown;
};

// What the gateways are asked for; the first member is the default.
ZUVO_ENUM_MEMBERS(GatewayPurpose, orders, walletTopup)
class GatewayPurpose : public DomainEnum<enums::GatewayPurpose, GatewayPurpose> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{walletTopup, u"wallet_topup"}};
    static constexpr Value fallback = orders;
    static constexpr auto all = memberList;

    QString wire() const { return wireText(); }
};

// What happened when the gateway link was handed to the system browser.
ZUVO_ENUM_MEMBERS(BrowserOutcome, dismissed, unavailable)
class BrowserOutcome : public DomainEnum<enums::BrowserOutcome, BrowserOutcome> {
public:
    using DomainEnum::DomainEnum;
    // Sent as the "status" of the return-from-gateway event.
    QString name() const { return wireText(); }
};

struct PaymentGateway {
    QString id{}; // the gateway driver
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> logoUrl{};
    GatewayKind kind{};
    bool isDefault = false;
};

// The gateways offered for an amount.
struct GatewayOptions {
    QList<PaymentGateway> gateways{};
    qint64 amount = 0;

    // The last used gateway when still offered, else the default one, else the first.
    std::optional<QString> preferred(const std::optional<QString>& lastUsedId) const;
    // Buy now, pay later.
    QList<PaymentGateway> credit() const;
    // Every other kind.
    QList<PaymentGateway> direct() const;
    bool isChoice() const { return gateways.size() > 1; }
};

// The hand-off to a gateway.
struct PaymentIntent {
    QString paymentUuid{};
    QString action{}; // the gateway's address
    QString method{};
    OrderedMap<QString, QString> inputs{};
    qint64 amount = 0;

    // The link for the browser: a GET gateway at an http(s) address, its query parameters
    // overridden and followed by the inputs. None for any other gateway.
    std::optional<QUrl> url() const;
};

// A payment while it is verified.
struct PaymentState {
    QString status{};
    QString orderNumber{};
    qint64 amount = 0;
    bool isVerified = false;
    bool isFinal = false;
    std::optional<QString> referenceId{};
    std::optional<QString> failureMessage{};
};

// What the page that starts a payment hands to the payment page.
struct PaymentHandoff {
    PaymentIntent intent{};
    // The order number, or the wallet top-up reference.
    QString orderReference{};
    bool isTopUp = false;
};

} // namespace zuvo::domain
