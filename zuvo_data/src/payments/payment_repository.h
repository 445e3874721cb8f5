#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/payments/payments.h"

namespace zuvo::data {

// Gateways, the hand-off of an order's payment to a gateway, and a payment's state.
class PaymentRepository {
public:
    virtual ~PaymentRepository() = default;

    virtual Outcome<domain::GatewayOptions>
    gateways(domain::GatewayPurpose purpose = domain::GatewayPurpose::orders) = 0;
    // `driver` is the chosen gateway's id.
    virtual Outcome<domain::PaymentIntent> initPayment(QString driver, QString orderNumber) = 0;
    virtual Outcome<domain::PaymentState> paymentState(QString paymentUuid) = 0;
    // Asks the service to check the payment with its gateway now.
    virtual Outcome<domain::PaymentState> verifyPayment(QString paymentUuid) = 0;
};

} // namespace zuvo::data
