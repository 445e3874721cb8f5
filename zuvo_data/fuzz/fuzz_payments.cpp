// Arbitrary bytes as the service's payment answers (the gateways, the start of a payment and a
// payment's state), decoded and turned into the values the payment pages use.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_data/src/payments/payment_intent.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace zuvo;

namespace {

template <typename T> std::optional<T> decoded(const api::Json& json, const char* name) {
    try {
        return api::deserialize<T>(json, QString::fromLatin1(name));
    } catch (const api::WireDecodeError&) {
    } catch (const api::DeserializeError&) {
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const api::Json json = api::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    if (const auto reply =
            decoded<api::PaymentsGateways200Response>(json, "PaymentsGateways200Response")) {
        const auto options = data::toGatewayOptions(*reply);
        const auto preferred = options.preferred(QStringLiteral("zarinpal"));
        if (!options.gateways.isEmpty() && !preferred) {
            std::abort();
        }
        if (options.credit().size() + options.direct().size() != options.gateways.size()) {
            std::abort();
        }
    }
    if (const auto reply = decoded<api::PaymentsInit201Response>(json, "PaymentsInit201Response")) {
        const auto intent = data::toPaymentIntent(reply->data);
        // Only a web address goes to the browser.
        if (const auto url = intent.url(); url && url->scheme() != QLatin1String("https") &&
                                           url->scheme() != QLatin1String("http")) {
            std::abort();
        }
    }
    if (const auto reply =
            decoded<api::PaymentsVerify200Response>(json, "PaymentsVerify200Response")) {
        (void)data::toPaymentState(*reply);
    }
    // The form fields of any value.
    (void)data::gatewayFormInputs(json);
    return 0;
}
