#pragma once

// Payments: the gateways offered for an amount, the start of a payment at a gateway (also the
// answer to a wallet top-up) and a payment's state. Statuses, kinds and the form method are
// plain text.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// One gateway.
struct GatewayOption {
    ZUVO_WIRE_FIELDS(GatewayOption);
    ZUVO_WIRE_REQUIRED(QString, driver, "driver");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");
    ZUVO_WIRE_NULLABLE(QString, logoUrl, "logo_url");
    ZUVO_WIRE_REQUIRED(QString, kind, "kind");
    ZUVO_WIRE_REQUIRED(bool, isDefault, "is_default");
    ZUVO_WIRE_NULLABLE(qint64, minAmount, "min_amount");
    ZUVO_WIRE_NULLABLE(qint64, maxAmount, "max_amount");
    ZUVO_WIRE_REQUIRED(qint64, fee, "fee");
};

// What the gateway list was made for.
struct PaymentsGateways200ResponseMeta {
    ZUVO_WIRE_FIELDS(PaymentsGateways200ResponseMeta);
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(QString, purpose, "purpose");
};

using PaymentsGateways200Response =
    DataMetaReply<"PaymentsGateways200Response", QList<GatewayOption>,
                  PaymentsGateways200ResponseMeta>;

// Starts the payment of an order.
struct PaymentsInitRequest {
    ZUVO_WIRE_FIELDS(PaymentsInitRequest);
    ZUVO_WIRE_REQUIRED(QString, orderNumber, "order_number");
    ZUVO_WIRE_REQUIRED(QString, driver, "driver");
};

// How to send the user to the gateway.
struct PaymentsInit201ResponseData {
    ZUVO_WIRE_FIELDS(PaymentsInit201ResponseData);
    ZUVO_WIRE_REQUIRED(QString, paymentUuid, "payment_uuid");
    ZUVO_WIRE_REQUIRED(QString, action, "action");
    ZUVO_WIRE_REQUIRED(QString, method, "method");
    // Normally an object of form fields; any value but null.
    ZUVO_WIRE_REQUIRED(Json, inputs, "inputs");
    ZUVO_WIRE_REQUIRED(QString, redirectUrl, "redirect_url");
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_REQUIRED(QString, orderNumber, "order_number");
};

using PaymentsInit201Response = DataReply<"PaymentsInit201Response", PaymentsInit201ResponseData>;

// A payment's state.
struct PaymentsVerify200ResponseData {
    ZUVO_WIRE_FIELDS(PaymentsVerify200ResponseData);
    ZUVO_WIRE_REQUIRED(QString, paymentUuid, "payment_uuid");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_REQUIRED(QString, driver, "driver");
    ZUVO_WIRE_NULLABLE(QString, gatewayTitle, "gateway_title");
    ZUVO_WIRE_REQUIRED(QString, orderNumber, "order_number");
    // A wallet top-up has no order: absent or null there.
    ZUVO_WIRE_OPTIONAL(QString, orderStatus, "order_status");
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(bool, isVerified, "is_verified");
    ZUVO_WIRE_REQUIRED(bool, isFinal, "is_final");
    ZUVO_WIRE_NULLABLE(QString, referenceId, "reference_id");
    ZUVO_WIRE_NULLABLE(QString, failureMessage, "failure_message");
    ZUVO_WIRE_NULLABLE(QString, verifiedAt, "verified_at");
};

using PaymentsVerify200Response =
    DataReply<"PaymentsVerify200Response", PaymentsVerify200ResponseData>;

// The payment webhook's answer (known to the registry only; the client never calls it).
struct WebhooksPayments200ResponseData {
    ZUVO_WIRE_FIELDS(WebhooksPayments200ResponseData);
    ZUVO_WIRE_REQUIRED(bool, received, "received");
};

using WebhooksPayments200Response =
    DataReply<"WebhooksPayments200Response", WebhooksPayments200ResponseData>;

} // namespace zuvo::api
