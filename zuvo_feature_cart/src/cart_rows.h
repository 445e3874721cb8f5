#pragma once

#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::cart {

class CartState;

// One visible line of the cart as the page shows it.
class CartRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, lineId) = 0;
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, image);
    ZUVO_ROW_FIELD(QString, meta);
    ZUVO_ROW_FIELD(bool, available) = false;
    ZUVO_ROW_FIELD(int, quantity) = 0;
    // The quote's total of the line; empty while unpriced.
    ZUVO_ROW_FIELD(QString, total);
    ZUVO_ROW_FIELD(bool, busy) = false;
    // A part that can be had takes a quantity; a course or a missing part shows a fixed one.
    ZUVO_ROW_FIELD(bool, stepper) = false;

public:
    QString rowKey() const { return QString::number(lineId); }
};

// A quote's figures as the cart's and the checkout's summaries show them, in toman as QML
// numbers have them; all zero without a quote.
class OrderFigures {
    Q_GADGET
    QML_VALUE_TYPE(orderFigures)
    ZUVO_ROW_FIELD(double, itemsSubtotal) = 0;
    ZUVO_ROW_FIELD(double, discount) = 0;
    // The discount and the wallet's share together.
    ZUVO_ROW_FIELD(double, reduction) = 0;
    // The applied coupon's code beside the discount; empty without one.
    ZUVO_ROW_FIELD(QString, couponCode);
    ZUVO_ROW_FIELD(double, shippingTotal) = 0;
    ZUVO_ROW_FIELD(double, walletApplied) = 0;
    ZUVO_ROW_FIELD(double, grandTotal) = 0;
    ZUVO_ROW_FIELD(double, walletGift) = 0;
    ZUVO_ROW_FIELD(int, unavailableCount) = 0;
    // The priced lines.
    ZUVO_ROW_FIELD(int, lineCount) = 0;

public:
    friend bool operator==(const OrderFigures&, const OrderFigures&) = default;
};

// What the cart page shows beside its lines, replaced whole with each state. The default is
// the cart before its first answer.
class CartStatus {
    Q_GADGET
    QML_VALUE_TYPE(cartStatus)
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isQuoting) = false;
    ZUVO_ROW_FIELD(bool, isApplyingCoupon) = false;
    ZUVO_ROW_FIELD(bool, useWallet) = false;
    ZUVO_ROW_FIELD(bool, isEmpty) = false;
    ZUVO_ROW_FIELD(bool, hasQuote) = false;
    ZUVO_ROW_FIELD(bool, hasFailure) = false;
    // The lines shown, without those being removed.
    ZUVO_ROW_FIELD(int, lineCount) = 0;
    ZUVO_ROW_FIELD(QString, couponMessage);
    // The quote's coupon text: what the applied code gives.
    ZUVO_ROW_FIELD(QString, couponDescription);
    // The code applied to the cart; empty until one validates.
    ZUVO_ROW_FIELD(QString, appliedCode);
    ZUVO_ROW_FIELD(zuvo::feature::cart::OrderFigures, figures);

public:
    friend bool operator==(const CartStatus&, const CartStatus&) = default;
};

// The category and the stock label that are present, joined by "  ·  ".
QString cartLineMeta(const domain::CartLine& line);

// The state's visible lines, each with its quote total.
QList<CartRow> cartRows(const CartState& state);

OrderFigures orderFigures(const domain::CartQuote& quote);

CartStatus cartStatus(const CartState& state, const QString& appliedCode);

} // namespace zuvo::feature::cart
