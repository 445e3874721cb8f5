#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/payments/payment_intent.h"

namespace zuvo::data {

namespace {

domain::GatewayOptions toOptions(const api::PaymentsGateways200Response& r) {
    domain::GatewayOptions options;
    for (const auto& g : r.data) {
        domain::PaymentGateway gateway;
        gateway.id = g.driver;
        gateway.title = g.title;
        gateway.subtitle = g.subtitle;
        gateway.logoUrl = g.logoUrl;
        gateway.kind = domain::GatewayKind::fromWire(g.kind);
        gateway.isDefault = g.isDefault;
        options.gateways.append(gateway);
    }
    options.amount = r.meta.amount;
    return options;
}

domain::PaymentState toState(const api::PaymentsVerify200ResponseData& d) {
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
    return guarded<domain::GatewayOptions>(
        [this, purpose]() -> QCoro::Task<domain::GatewayOptions> {
            co_return toOptions(requireData(co_await api_.paymentsGateways(purpose.wire())));
        });
}

Outcome<domain::PaymentIntent> ApiPaymentRepository::initPayment(QString driver,
                                                                 QString orderNumber) {
    return guarded<domain::PaymentIntent>([this, driver,
                                           orderNumber]() -> QCoro::Task<domain::PaymentIntent> {
        api::PaymentsInitRequest body;
        body.orderNumber = orderNumber;
        body.driver = driver;
        co_return toPaymentIntent(requireData(co_await api_.paymentsInit(std::move(body))).data);
    });
}

Outcome<domain::PaymentState> ApiPaymentRepository::paymentState(QString paymentUuid) {
    return guarded<domain::PaymentState>(
        [this, paymentUuid]() -> QCoro::Task<domain::PaymentState> {
            co_return toState(requireData(co_await api_.paymentsShow(paymentUuid)).data);
        });
}

Outcome<domain::PaymentState> ApiPaymentRepository::verifyPayment(QString paymentUuid) {
    return guarded<domain::PaymentState>(
        [this, paymentUuid]() -> QCoro::Task<domain::PaymentState> {
            co_return toState(requireData(co_await api_.paymentsVerify(paymentUuid)).data);
        });
}

} // namespace zuvo::data
