/*
 * Maps the service's payment replies to domain values, mostly field by field. The exception is the
 * gateway form, whose inputs arrive as free JSON and are flattened to text by gatewayFormInputs
 * before toPaymentIntent stores them.
 */
#include "zuvo_data/src/payments/payment_intent.h"

#include "zuvo_data/src/repository_frame.h"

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
        // A string is taken by its content, since its JSON text would bring quotes into the field.
        // For {"a": "x", "b": 15, "c": null} the fields are a = x and b = 15, with c absent.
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

domain::GatewayOptions toGatewayOptions(const api::PaymentsGateways200Response& r) {
    domain::GatewayOptions options;
    // The gateway's driver becomes its id, the value initPayment later sends back as driver.
    options.gateways = mapEach(r.data, [](const api::GatewayOption& g) {
        return domain::PaymentGateway{.id = g.driver,
                                      .title = g.title,
                                      .subtitle = g.subtitle,
                                      .logoUrl = g.logoUrl,
                                      .kind = domain::GatewayKind::fromWire(g.kind),
                                      .isDefault = g.isDefault};
    });
    options.amount = r.meta.amount;
    return options;
}

// Takes the verify reply's type, yet also maps the plain state query, so both endpoints must keep
// this shape.
domain::PaymentState toPaymentState(const api::PaymentsVerify200Response& reply) {
    const auto& d = reply.data;
    domain::PaymentState state;
    state.status = d.status;
    state.orderNumber = d.orderNumber;
    state.amount = d.amount;
    state.isVerified = d.isVerified;
    state.isFinal = d.isFinal;
    state.referenceId = d.referenceId;
    state.failureMessage = d.failureMessage;
    return state;
}

} // namespace zuvo::data
