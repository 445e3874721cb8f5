#pragma once

// The hand-off to a gateway, as both an order's payment and a wallet top-up receive it.

#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_domain/src/payments/payments.h"

namespace zuvo::data {

// The gateway form's fields: an object's entries in order, null values left out, texts as
// they are and any other value as its printed text. Anything but an object gives no fields.
domain::OrderedMap<QString, QString> gatewayFormInputs(const api::Json& inputs);

domain::PaymentIntent toPaymentIntent(const api::PaymentsInit201ResponseData& data);

} // namespace zuvo::data
