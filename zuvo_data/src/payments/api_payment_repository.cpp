/*
 * Carries payment calls to the payment API and leaves the mapping to the functions of
 * payment_intent. The usual path is gateways, then initPayment with a chosen gateway's id, then
 * paymentState or verifyPayment with the uuid from the intent.
 */
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/payments/payment_intent.h"

namespace zuvo::data {

Outcome<domain::GatewayOptions> ApiPaymentRepository::gateways(domain::GatewayPurpose purpose) {
    return fetched<domain::GatewayOptions>(
        [this, purpose] {
            // The purpose travels as its wire text in the query.
            return api_.call(api::PaymentApi::paymentsGateways,
                             api::PaymentApi::paymentsGatewaysQuery(purpose.wire()));
        },
        toGatewayOptions);
}

Outcome<domain::PaymentIntent> ApiPaymentRepository::initPayment(QString driver,
                                                                 QString orderNumber) {
    return fetched<domain::PaymentIntent>(
        calling(api_, api::PaymentApi::paymentsInit,
                api::PaymentsInitRequest{.orderNumber = orderNumber, .driver = driver}),
        [](const auto& reply) { return toPaymentIntent(reply.data); });
}

Outcome<domain::PaymentState> ApiPaymentRepository::paymentState(QString paymentUuid) {
    return fetched<domain::PaymentState>(calling(api_, api::PaymentApi::paymentsShow, paymentUuid),
                                         toPaymentState);
}

// Shares toPaymentState with paymentState, so a caller can treat both answers alike; only the
// endpoint differs.
Outcome<domain::PaymentState> ApiPaymentRepository::verifyPayment(QString paymentUuid) {
    return fetched<domain::PaymentState>(
        calling(api_, api::PaymentApi::paymentsVerify, paymentUuid), toPaymentState);
}

} // namespace zuvo::data
