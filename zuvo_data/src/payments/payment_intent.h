#pragma once

// The service's payment answers as values: the gateways, the hand-off to a gateway (as both an
// order's payment and a wallet top-up receive it) and the payment's state.

#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_domain/src/payments/payments.h"

namespace zuvo::data {

// The gateway form's fields: an object's entries in order, null values left out, texts as
// they are and any other value as its printed text. Anything but an object gives no fields.
domain::OrderedMap<QString, QString> gatewayFormInputs(const api::Json& inputs);

domain::PaymentIntent toPaymentIntent(const api::PaymentsInit201ResponseData& data);

// The gateways offered and the payment's state, as the service answers them.
domain::GatewayOptions toGatewayOptions(const api::PaymentsGateways200Response& reply);
domain::PaymentState toPaymentState(const api::PaymentsVerify200Response& reply);

} // namespace zuvo::data
