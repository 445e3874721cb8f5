#pragma once

#include "zuvo_domain/src/collections.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace zuvo::domain {

class GatewayKind {
public:
    enum Value { card, aggregator, bnpl, test, unknown };

    constexpr GatewayKind(Value v = unknown) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    static GatewayKind fromWire(QStringView text);
    // None for unknown.
    std::optional<QString> wire() const;

private:
    Value value_;
};

// What the gateways are asked for; the first member is the default.
class GatewayPurpose {
public:
    enum Value { orders, walletTopup };
    static constexpr std::array<Value, 2> all{orders, walletTopup};

    constexpr GatewayPurpose(Value v = orders) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    QString wire() const;
    static GatewayPurpose fromWire(QStringView text);

private:
    Value value_;
};

// What happened when the gateway link was handed to the system browser.
class BrowserOutcome {
public:
    enum Value { dismissed, unavailable };

    constexpr BrowserOutcome(Value v) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // Sent as the "status" of the return-from-gateway event.
    QString name() const {
        return value_ == dismissed ? QStringLiteral("dismissed") : QStringLiteral("unavailable");
    }

private:
    Value value_;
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
