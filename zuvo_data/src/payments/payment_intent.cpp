#include "zuvo_data/src/payments/payment_intent.h"

namespace zuvo::data {

domain::OrderedMap<QString, QString> gatewayFormInputs(const api::Json& inputs) {
    domain::OrderedMap<QString, QString> fields;
    if (!inputs.is_object()) {
        return fields;
    }
    for (const auto& [name, value] : inputs.items()) {
        if (value.is_null()) {
            continue;
        }
        QString text;
        if (value.is_string()) {
            text = api::wire::text(value.get_ref<const std::string&>());
        } else if (value.is_object() || value.is_array()) {
            text = api::wire::printJson(value);
        } else {
            text = QString::fromStdString(api::wire::dumpJson(value));
        }
        fields.insert(api::wire::text(name), text);
    }
    return fields;
}

domain::PaymentIntent toPaymentIntent(const api::PaymentsInit201ResponseData& data) {
    domain::PaymentIntent intent;
    intent.paymentUuid = data.paymentUuid;
    intent.action = data.action;
    intent.method = data.method;
    intent.inputs = gatewayFormInputs(data.inputs);
    intent.amount = data.amount;
    return intent;
}

} // namespace zuvo::data
