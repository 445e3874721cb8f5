#pragma once

#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_feature_cart/src/address_book_rows.h"
#include "zuvo_feature_cart/src/cart_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::cart {

class CheckoutState;

struct CheckoutCopy {
    // «پرداخت با درگاه نارون»
    static QString payWith(const QString& gatewayTitle);
    // «۲ روز کاری»
    static QString estimated(int days);
    // «۲۵۰٬۰۰۰ ت از کیف پول کم می‌شود»
    static QString walletApplied(qint64 amount);
};

class ShippingRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, code);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, estimated);
    ZUVO_ROW_FIELD(QString, price);
    ZUVO_ROW_FIELD(bool, isFree) = false;
    ZUVO_ROW_FIELD(bool, selected) = false;

public:
    QString rowKey() const { return code; }
};

class GatewayRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, gatewayId);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, subtitle);
    ZUVO_ROW_FIELD(QString, logo);
    ZUVO_ROW_FIELD(bool, selected) = false;

public:
    QString rowKey() const { return gatewayId; }
};

// What the checkout page shows beside its lists, replaced whole with each state. The default
// is the checkout before its first answer.
class CheckoutStatus {
    Q_GADGET
    QML_VALUE_TYPE(checkoutStatus)
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isQuoting) = false;
    ZUVO_ROW_FIELD(bool, isPlacing) = false;
    ZUVO_ROW_FIELD(bool, useWallet) = false;
    ZUVO_ROW_FIELD(bool, hasShipping) = false;
    ZUVO_ROW_FIELD(bool, needsAddress) = false;
    ZUVO_ROW_FIELD(bool, hasQuote) = false;
    // A choice is offered only between several gateways, or as a notice when there is none.
    ZUVO_ROW_FIELD(bool, needsGateway) = false;
    ZUVO_ROW_FIELD(bool, canPay) = false;
    ZUVO_ROW_FIELD(QString, gatewayLabel) = QStringLiteral("پرداخت");
    ZUVO_ROW_FIELD(QString, placementMessage);
    ZUVO_ROW_FIELD(zuvo::feature::cart::OrderFigures, figures);

public:
    friend bool operator==(const CheckoutStatus&, const CheckoutStatus&) = default;
};

QList<ShippingRow> shippingRows(const CheckoutState& state);
QList<GatewayRow> directGatewayRows(const CheckoutState& state);
QList<GatewayRow> creditGatewayRows(const CheckoutState& state);
CheckoutStatus checkoutStatus(const CheckoutState& state);

} // namespace zuvo::feature::cart
