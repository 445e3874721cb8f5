#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"

#include <memory>

namespace zuvo::api {

// What each call of PaymentApi sends.
struct PaymentEndpoints {
    static constexpr Endpoint<PaymentsGateways200Response> paymentsGateways{
        "GET", "/v1/payments/gateways", Access::bearer};
    static constexpr Endpoint<PaymentsInit201Response> paymentsInit{"POST", "/v1/payments/init",
                                                                    Access::bearer};
    static constexpr Endpoint<PaymentsVerify200Response> paymentsShow{"GET", "/v1/payments/{uuid}",
                                                                      Access::bearer};
    static constexpr Endpoint<PaymentsVerify200Response> paymentsVerify{
        "POST", "/v1/payments/{uuid}/verify", Access::bearer};
    static constexpr EndpointInfo all[]{paymentsGateways, paymentsInit, paymentsShow,
                                        paymentsVerify};
};

// Payment gateways, the start of an order's payment and a payment's state. Every call carries
// the token.
class PaymentApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // The service reads the first two keys without a value.
    PendingAnswer<PaymentsGateways200Response> paymentsGateways(QString purpose) const {
        return call(PaymentEndpoints::paymentsGateways, {},
                    QueryBuilder()
                        .always("order_number", std::optional<QString>())
                        .always("amount", std::optional<qint64>())
                        .always("purpose", purpose));
    }
    PendingAnswer<PaymentsInit201Response> paymentsInit(PaymentsInitRequest body) const {
        return call(PaymentEndpoints::paymentsInit, {}, std::move(body));
    }
    PendingAnswer<PaymentsVerify200Response> paymentsShow(QString uuid) const {
        return call(PaymentEndpoints::paymentsShow, {std::move(uuid)});
    }
    // Without a body
    PendingAnswer<PaymentsVerify200Response> paymentsVerify(QString uuid) const {
        return call(PaymentEndpoints::paymentsVerify, {std::move(uuid)});
    }
};

} // namespace zuvo::api
