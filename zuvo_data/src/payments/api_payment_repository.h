/*
 * Declares the payment repository over the payment API, with constructors and the api_ client
 * inherited from AreaRepository; no payment is remembered between calls, so the caller keeps the
 * uuid that paymentState and verifyPayment need.
 */
#pragma once

#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/payments/payment_repository.h"

namespace zuvo::data {

class ApiPaymentRepository final : public AreaRepository<PaymentRepository, api::PaymentApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::GatewayOptions>
    gateways(domain::GatewayPurpose purpose = domain::GatewayPurpose::orders) override;
    Outcome<domain::PaymentIntent> initPayment(QString driver, QString orderNumber) override;
    Outcome<domain::PaymentState> paymentState(QString paymentUuid) override;
    Outcome<domain::PaymentState> verifyPayment(QString paymentUuid) override;
};

} // namespace zuvo::data
