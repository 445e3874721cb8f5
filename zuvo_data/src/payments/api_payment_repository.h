#pragma once

#include "zuvo_api/src/api/payment_api.h"
#include "zuvo_data/src/payments/payment_repository.h"

namespace zuvo::data {

class ApiPaymentRepository final : public PaymentRepository {
public:
    explicit ApiPaymentRepository(api::PaymentApi api) : api_(std::move(api)) {}

    Outcome<domain::GatewayOptions>
    gateways(domain::GatewayPurpose purpose = domain::GatewayPurpose::orders) override;
    Outcome<domain::PaymentIntent> initPayment(QString driver, QString orderNumber) override;
    Outcome<domain::PaymentState> paymentState(QString paymentUuid) override;
    Outcome<domain::PaymentState> verifyPayment(QString paymentUuid) override;

private:
    api::PaymentApi api_;
};

} // namespace zuvo::data
