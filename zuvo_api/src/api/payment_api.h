#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"

#include <memory>

namespace zuvo::api {

// Payment gateways, the start of an order's payment and a payment's state. Every call carries
// the token.
class PaymentApi {
public:
    explicit PaymentApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/payments/gateways?order_number&amount&purpose=
    QCoro::Task<ApiResponse<PaymentsGateways200Response>> paymentsGateways(QString purpose);
    // POST /v1/payments/init
    QCoro::Task<ApiResponse<PaymentsInit201Response>> paymentsInit(PaymentsInitRequest body);
    // GET /v1/payments/{uuid}
    QCoro::Task<ApiResponse<PaymentsVerify200Response>> paymentsShow(QString uuid);
    // POST /v1/payments/{uuid}/verify, without a body
    QCoro::Task<ApiResponse<PaymentsVerify200Response>> paymentsVerify(QString uuid);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
