#pragma once

// Payments: the gateways offered for an amount, the start of a payment at a gateway (also the
// answer to a wallet top-up) and a payment's state. Statuses, kinds and the form method are
// plain text.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// One gateway.
struct GatewayOption {
    QString driver;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> logoUrl;
    QString kind;
    bool isDefault = false;
    std::optional<qint64> minAmount;
    std::optional<qint64> maxAmount;
    qint64 fee = 0;

    ZUVO_WIRE_RECORD(GatewayOption, w::required("driver", &GatewayOption::driver),
                     w::required("title", &GatewayOption::title),
                     w::nullable("subtitle", &GatewayOption::subtitle),
                     w::nullable("logo_url", &GatewayOption::logoUrl),
                     w::required("kind", &GatewayOption::kind),
                     w::required("is_default", &GatewayOption::isDefault),
                     w::nullable("min_amount", &GatewayOption::minAmount),
                     w::nullable("max_amount", &GatewayOption::maxAmount),
                     w::required("fee", &GatewayOption::fee))
};

// What the gateway list was made for.
struct PaymentsGateways200ResponseMeta {
    qint64 amount = 0;
    QString purpose;

    ZUVO_WIRE_RECORD(PaymentsGateways200ResponseMeta,
                     w::required("amount", &PaymentsGateways200ResponseMeta::amount),
                     w::required("purpose", &PaymentsGateways200ResponseMeta::purpose))
};

using PaymentsGateways200Response =
    DataMetaReply<"PaymentsGateways200Response", QList<GatewayOption>,
                  PaymentsGateways200ResponseMeta>;

// Starts the payment of an order.
struct PaymentsInitRequest {
    QString orderNumber;
    QString driver;

    ZUVO_WIRE_RECORD(PaymentsInitRequest,
                     w::required("order_number", &PaymentsInitRequest::orderNumber),
                     w::required("driver", &PaymentsInitRequest::driver))
};

// How to send the user to the gateway.
struct PaymentsInit201ResponseData {
    QString paymentUuid;
    QString action;
    QString method;
    Json inputs; // normally an object of form fields; any value but null
    QString redirectUrl;
    qint64 amount = 0;
    QString status;
    QString orderNumber;

    ZUVO_WIRE_RECORD(PaymentsInit201ResponseData,
                     w::required("payment_uuid", &PaymentsInit201ResponseData::paymentUuid),
                     w::required("action", &PaymentsInit201ResponseData::action),
                     w::required("method", &PaymentsInit201ResponseData::method),
                     w::required("inputs", &PaymentsInit201ResponseData::inputs),
                     w::required("redirect_url", &PaymentsInit201ResponseData::redirectUrl),
                     w::required("amount", &PaymentsInit201ResponseData::amount),
                     w::required("status", &PaymentsInit201ResponseData::status),
                     w::required("order_number", &PaymentsInit201ResponseData::orderNumber))
};

using PaymentsInit201Response = DataReply<"PaymentsInit201Response", PaymentsInit201ResponseData>;

// A payment's state.
struct PaymentsVerify200ResponseData {
    QString paymentUuid;
    QString status;
    QString driver;
    std::optional<QString> gatewayTitle;
    QString orderNumber;
    QString orderStatus;
    qint64 amount = 0;
    bool isVerified = false;
    bool isFinal = false;
    std::optional<QString> referenceId;
    std::optional<QString> failureMessage;
    std::optional<QString> verifiedAt;

    ZUVO_WIRE_RECORD(PaymentsVerify200ResponseData,
                     w::required("payment_uuid", &PaymentsVerify200ResponseData::paymentUuid),
                     w::required("status", &PaymentsVerify200ResponseData::status),
                     w::required("driver", &PaymentsVerify200ResponseData::driver),
                     w::nullable("gateway_title", &PaymentsVerify200ResponseData::gatewayTitle),
                     w::required("order_number", &PaymentsVerify200ResponseData::orderNumber),
                     w::required("order_status", &PaymentsVerify200ResponseData::orderStatus),
                     w::required("amount", &PaymentsVerify200ResponseData::amount),
                     w::required("is_verified", &PaymentsVerify200ResponseData::isVerified),
                     w::required("is_final", &PaymentsVerify200ResponseData::isFinal),
                     w::nullable("reference_id", &PaymentsVerify200ResponseData::referenceId),
                     w::nullable("failure_message", &PaymentsVerify200ResponseData::failureMessage),
                     w::nullable("verified_at", &PaymentsVerify200ResponseData::verifiedAt))
};

using PaymentsVerify200Response =
    DataReply<"PaymentsVerify200Response", PaymentsVerify200ResponseData>;

// The payment webhook's answer (known to the registry only; the client never calls it).
struct WebhooksPayments200ResponseData {
    bool received = false;

    ZUVO_WIRE_RECORD(WebhooksPayments200ResponseData,
                     w::required("received", &WebhooksPayments200ResponseData::received))
};

using WebhooksPayments200Response =
    DataReply<"WebhooksPayments200Response", WebhooksPayments200ResponseData>;

} // namespace zuvo::api
