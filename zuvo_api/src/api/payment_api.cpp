#include "zuvo_api/src/api/payment_api.h"

namespace zuvo::api {

PendingAnswer<PaymentsGateways200Response> PaymentApi::paymentsGateways(QString purpose) const {
    Operation op = operation(PaymentEndpoints::paymentsGateways);
    // The service reads the first two keys without a value.
    op.query.always("order_number", std::optional<QString>())
        .always("amount", std::optional<qint64>())
        .always("purpose", purpose);
    return send(PaymentEndpoints::paymentsGateways, std::move(op));
}

} // namespace zuvo::api
