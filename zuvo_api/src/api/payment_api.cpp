#include "zuvo_api/src/api/payment_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<PaymentsGateways200Response>>
PaymentApi::paymentsGateways(QString purpose) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/payments/gateways"));
    // The service reads the first two keys without a value.
    op.query.always("order_number", std::optional<QString>())
        .always("amount", std::optional<qint64>())
        .always("purpose", purpose);
    co_return co_await send<PaymentsGateways200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PaymentsInit201Response>>
PaymentApi::paymentsInit(PaymentsInitRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/payments/init"));
    op.body(std::move(body));
    co_return co_await send<PaymentsInit201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PaymentsVerify200Response>> PaymentApi::paymentsShow(QString uuid) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/payments/{uuid}"), {std::move(uuid)});
    co_return co_await send<PaymentsVerify200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PaymentsVerify200Response>> PaymentApi::paymentsVerify(QString uuid) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/payments/{uuid}/verify"), {std::move(uuid)});
    co_return co_await send<PaymentsVerify200Response>(client_, std::move(op));
}

} // namespace zuvo::api
