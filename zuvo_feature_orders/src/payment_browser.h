#pragma once

#include "zuvo_domain/src/payments/payments.h"

#include <QString>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::orders {

// Opens a gateway's payment page outside the program.
class PaymentBrowser {
public:
    virtual ~PaymentBrowser() = default;
    // `dismissed` once the page was handed over, `unavailable` when it could not be.
    virtual QCoro::Task<domain::BrowserOutcome> open(QString address) = 0;
};

} // namespace zuvo::feature::orders
