#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/payments/payment_intent.h"

namespace zuvo::data {

namespace {

domain::GatewayOptions toOptions(const api::PaymentsGateways200Response& r) {
    domain::GatewayOptions options;
    options.gateways = mapEach(r.data, [](const api::GatewayOption& g) {
        domain::PaymentGateway gateway;
        gateway.id = g.driver;
        gateway.title = g.title;
        gateway.subtitle = g.subtitle;
        gateway.logoUrl = g.logoUrl;
        gateway.kind = domain::GatewayKind::fromWire(g.kind);
        gateway.isDefault = g.isDefault;
        return gateway;
    });
    options.amount = r.meta.amount;
    return options;
}

domain::PaymentState stateOf(const api::PaymentsVerify200Response& reply) {
    const auto& d = reply.data;
    domain::PaymentState state;
    state.status = d.status;
    state.orderNumber = d.orderNumber;
    state.amount = d.amount;
    state.isVerified = d.isVerified;
    state.isFinal = d.isFinal;
    state.referenceId = d.referenceId;
    state.failureMessage = d.failureMessage;
    return state;
}

} // namespace

Outcome<domain::GatewayOptions> ApiPaymentRepository::gateways(domain::GatewayPurpose purpose) {
    return fetched<domain::GatewayOptions>(
        [this, purpose] {
            return api_.call(api::PaymentApi::paymentsGateways,
                             api::PaymentApi::paymentsGatewaysQuery(purpose.wire()));
        },
        toOptions);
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
                                         stateOf);
}

Outcome<domain::PaymentState> ApiPaymentRepository::verifyPayment(QString paymentUuid) {
    return fetched<domain::PaymentState>(
        calling(api_, api::PaymentApi::paymentsVerify, paymentUuid), stateOf);
}

} // namespace zuvo::data
