#pragma once

#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

class PaymentScreenState;

// What the payment page shows of its payment, replaced whole with each state. The default is
// the page before its first answer.
class PaymentStatus {
    Q_GADGET
    QML_VALUE_TYPE(paymentStatus)
    // "loading", "atGateway", "verifying", "paid", "failed" or "unfinished".
    ZUVO_ROW_FIELD(QString, phaseName) = QStringLiteral("loading");
    ZUVO_ROW_FIELD(bool, settled) = false;
    ZUVO_ROW_FIELD(bool, canRetry) = false;
    ZUVO_ROW_FIELD(QString, reasonText);
    // The order paid for; empty when none is known.
    ZUVO_ROW_FIELD(QString, orderReference);
    ZUVO_ROW_FIELD(bool, hasPayment) = false;
    // In toman, as QML numbers have it.
    ZUVO_ROW_FIELD(double, amount) = 0;
    ZUVO_ROW_FIELD(QString, referenceId);
    ZUVO_ROW_FIELD(bool, isTopup) = false;

public:
    friend bool operator==(const PaymentStatus&, const PaymentStatus&) = default;
};

PaymentStatus paymentStatus(const PaymentScreenState& state);

} // namespace zuvo::feature::orders
