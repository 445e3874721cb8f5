#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"

namespace zuvo::api {

// Payment gateways, the start of an order's payment and a payment's state. Every call carries
// the token.
struct PaymentApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PaymentsGateways200Response, Path<>, QueryBuilder> paymentsGateways{
        "GET", "/v1/payments/gateways", Access::bearer};
    static constexpr Endpoint<PaymentsInit201Response, Path<>, PaymentsInitRequest> paymentsInit{
        "POST", "/v1/payments/init", Access::bearer};
    static constexpr Endpoint<PaymentsVerify200Response, Path<QString>> paymentsShow{
        "GET", "/v1/payments/{uuid}", Access::bearer};
    static constexpr Endpoint<PaymentsVerify200Response, Path<QString>> paymentsVerify{
        "POST", "/v1/payments/{uuid}/verify", Access::bearer};
    static constexpr EndpointInfo all[]{paymentsGateways, paymentsInit, paymentsShow,
                                        paymentsVerify};

    // The service reads the first two keys without a value.
    static QueryBuilder paymentsGatewaysQuery(QString purpose) {
        return QueryBuilder()
            .always("order_number", std::optional<QString>())
            .always("amount", std::optional<qint64>())
            .always("purpose", purpose);
    }
};

} // namespace zuvo::api
