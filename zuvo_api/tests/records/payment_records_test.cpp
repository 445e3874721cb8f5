/*
 * Checks which payment keys may be missing, null or of any type, and what the request and gateway
 * records look like as JSON. The tests share no state: each builds a complete object and then
 * changes or erases one key before decoding again, so the difference between two results comes
 * from that key. Null and absent are treated as separate cases throughout, because the decoder
 * accepts both for some keys and only one for others.
 */
#include "zuvo_api/src/model/payment_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

// Reduces a decode to yes or no. Only WireDecodeError means no; other exceptions pass through and
// fail the test.
bool decodes(const Json& data) {
    try {
        PaymentsInit201ResponseData::fromJson(data);
        return true;
    } catch (const WireDecodeError&) {
        return false;
    }
}

TEST(PaymentRecords, FormInputsTakeAnyValueButNull) {
    Json data = {{"payment_uuid", "u"}, {"action", "a"}, {"method", "GET"}, {"inputs", nullptr},
                 {"redirect_url", "r"}, {"amount", 1},   {"status", "s"},   {"order_number", "o"}};
    // The other seven keys are valid, so the null inputs alone cause the refusal, and the loop
    // below reuses the same object.
    EXPECT_FALSE(decodes(data));
    // An array, a text, a number and an empty object all pass: the field's type is left open and
    // only null is refused.
    for (const Json& inputs : {Json::array({1}), Json("text"), Json(3), Json::object()}) {
        data["inputs"] = inputs;
        EXPECT_TRUE(decodes(data)) << inputs.dump();
    }
}

TEST(PaymentRecords, StateNeedsVerifiedAtEvenWhenNull) {
    Json data = {{"payment_uuid", "u"},
                 {"status", "paid"},
                 {"driver", "d"},
                 {"gateway_title", nullptr},
                 {"order_number", "o"},
                 {"order_status", "paid"},
                 {"amount", 1},
                 {"is_verified", true},
                 {"is_final", true},
                 {"reference_id", "R"},
                 {"failure_message", nullptr},
                 {"verified_at", nullptr}};
    EXPECT_FALSE(PaymentsVerify200ResponseData::fromJson(data).verifiedAt.has_value());
    // The same object decoded a moment ago with a null here; with the key gone it throws.
    data.erase("verified_at");
    EXPECT_THROW(PaymentsVerify200ResponseData::fromJson(data), WireDecodeError);
}

TEST(PaymentRecords, ATopUpStateHasNoOrderStatus) {
    Json data = {{"payment_uuid", "u"},
                 {"status", "paid"},
                 {"driver", "d"},
                 {"gateway_title", "G"},
                 {"order_number", "TP-1"},
                 {"order_status", nullptr},
                 {"amount", 1},
                 {"is_verified", true},
                 {"is_final", true},
                 {"reference_id", nullptr},
                 {"failure_message", nullptr},
                 {"verified_at", nullptr}};
    // "order_status" is looser than "verified_at": null and absent both decode, and both give an
    // empty value.
    const auto withNull = PaymentsVerify200ResponseData::fromJson(data);
    EXPECT_FALSE(withNull.orderStatus.has_value());
    EXPECT_TRUE(withNull.isVerified);
    data.erase("order_status");
    const auto without = PaymentsVerify200ResponseData::fromJson(data);
    EXPECT_FALSE(without.orderStatus.has_value());
    // The empty status is left out when written, not sent as null.
    EXPECT_FALSE(without.toJson().contains("order_status"));
    data["order_status"] = "paid";
    EXPECT_EQ(PaymentsVerify200ResponseData::fromJson(data).orderStatus, QStringLiteral("paid"));
}

TEST(PaymentRecords, RequestAndGatewayShapes) {
    PaymentsInitRequest request;
    request.orderNumber = QStringLiteral("ZV-1");
    request.driver = QStringLiteral("narvan");
    // The text comparison also fixes the order of the two keys.
    EXPECT_EQ(request.toJson().dump(), R"({"order_number":"ZV-1","driver":"narvan"})");

    const Json gateway = {{"driver", "x"},         {"title", "X"},       {"subtitle", nullptr},
                          {"logo_url", nullptr},   {"kind", "crypto"},   {"is_default", false},
                          {"min_amount", nullptr}, {"max_amount", 10.7}, {"fee", 0}};
    const auto decoded = GatewayOption::fromJson(gateway);
    EXPECT_EQ(decoded.kind, "crypto");
    // 10.7 is cut to 10, while the null minimum next to it is accepted.
    EXPECT_EQ(decoded.maxAmount, 10);
    const auto list = PaymentsGateways200Response::fromJson(
        {{"data", Json::array()}, {"meta", {{"amount", 990}, {"purpose", "orders"}}}});
    // An empty list is a valid reply; the meta part is still read.
    EXPECT_TRUE(list.data.isEmpty());
    EXPECT_EQ(list.meta.amount, 990);
}

} // namespace
