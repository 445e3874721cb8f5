/*
 * Decodes order JSON built in memory, encodes it again and checks both the values and the errors.
 * line() and order() return complete, valid objects, and each test alters its own copy, so one
 * change accounts for one failure. failure() turns a thrown WireDecodeError into a record and key
 * pair that can be compared directly. The last test checks that order, payment and wallet types
 * can be found by their text names, which is what decoding by name depends on.
 */
#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/order_records.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/record_table.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

// The record and key a decode failed on.
template <typename R> std::pair<QString, QString> failure(const Json& json) {
    // Just WireDecodeError is caught; another exception escapes and fails the test that called
    // this.
    try {
        R::fromJson(json);
    } catch (const WireDecodeError& e) {
        // An error without a key yields "(none)", which keeps it apart from the empty pair
        // returned when nothing was thrown.
        return {e.record(), e.key().value_or(QStringLiteral("(none)"))};
    }
    // Reached when the decode succeeded. The empty pair matches no expected name, so a missing
    // error shows up as a failed comparison.
    return {};
}

Json line() {
    // "sku" is null rather than absent so that the row can be compared with its own encoding,
    // which writes the null back.
    return {{"type", "part"},   {"purchasable_id", 7}, {"name", "Uno"},
            {"sku", nullptr},   {"unit_price", 10},    {"qty", 2},
            {"line_total", 20}, {"is_physical", true}};
}

Json order() {
    // The status is deliberately not a real one, to show that unknown text is kept. "items"
    // becomes an array of one row, because line() is an object and not a key and value pair.
    return {{"number", "ZV-1"},
            {"status", "on_the_moon"},
            {"items_subtotal", 20},
            {"discount_total", 0},
            {"shipping_total", 0},
            {"wallet_applied", 0},
            {"grand_total", 20},
            {"has_physical", true},
            {"items_count", 2},
            {"placed_at", "2024-05-01T08:30:00Z"},
            {"paid_at", nullptr},
            {"cancelled_at", nullptr},
            {"can_cancel", true},
            {"items", {line()}},
            {"coupon_code", nullptr},
            {"shipping_method", "express"},
            {"address", nullptr},
            {"notes", nullptr},
            {"timeline", Json::array({{{"status", "??"}, {"note", nullptr}, {"at", "x"}}})},
            {"shipment", nullptr}};
}

TEST(OrderRecords, AnOrderDecodesWithTextStatusesAndNullParts) {
    const auto decoded = OrderResource::fromJson(order());
    EXPECT_EQ(decoded.status, "on_the_moon");
    EXPECT_EQ(decoded.shippingMethod, "express");
    EXPECT_FALSE(decoded.address.has_value());
    EXPECT_EQ(decoded.items[0].toJson(), line()); // "sku" written back as null
    // Comparing the whole order covers the keys not checked one by one, including the null
    // address, notes and shipment.
    EXPECT_EQ(decoded.toJson(), order());

    // Through the registry by name.
    const auto reply = deserialize<OrdersStore201Response>(
        Json{{"data", order()}}, QStringLiteral("OrdersStore201Response"));
    // The template argument and the string passed above name the same record; change them
    // together.
    EXPECT_EQ(reply.data.number, "ZV-1");
}

TEST(OrderRecords, FailuresNameTheRecordAndKey) {
    Json noShipment = order();
    noShipment.erase("shipment");
    Json badLine = order();
    // Two rows, with just the second broken, so the decoder has to go past a good row to find the
    // fault.
    badLine["items"] = {line(), line()};
    badLine["items"][1].erase("qty");
    Json stringLine = order();
    stringLine["items"] = {"Uno"};
    Json badAddress = order();
    badAddress["address"] = {{"receiver_name", "x"}, {"phone", "1"}, {"province", nullptr},
                             {"city", nullptr},      {"line", 5},    {"postal_code", nullptr}};
    using Named = std::pair<QString, QString>;
    EXPECT_EQ(failure<OrderResource>(noShipment), Named("OrderResource", "shipment"));
    EXPECT_EQ(failure<OrderResource>(badLine), Named("OrderLineResource", "qty"));
    // A row that is text has no keys of its own to blame, so the error names the order and its
    // "items" key. A row object lacking a key is blamed on OrderLineResource instead, as in the
    // check above.
    EXPECT_EQ(failure<OrderResource>(stringLine), Named("OrderResource", "items"));
    // The address as a whole may be null, but once given its "line" must be text; the number 5 is
    // refused, while the null province and city are not what fails.
    EXPECT_EQ(failure<OrderResource>(badAddress), Named("OrderAddress", "line"));
}

TEST(OrderRecords, PlaceOrderRequestWritesOnlyWhatIsSet) {
    // Unset fields leave no key at all, so an empty request is "{}" and not a list of nulls.
    EXPECT_EQ(PlaceOrderRequest{}.toJson().dump(), "{}");
    PlaceOrderRequest full;
    full.couponCode = QStringLiteral("OFF");
    full.useWallet = true;
    full.addressId = 12;
    full.shippingMethod = PlaceOrderRequestShippingMethodEnum::flat;
    EXPECT_EQ(
        full.toJson().dump(),
        R"({"coupon_code":"OFF","use_wallet":true,"address_id":12,"shipping_method":"flat"})");

    EXPECT_EQ(PlaceOrderRequest::fromJson({{"shipping_method", "flat"}}).shippingMethod,
              PlaceOrderRequestShippingMethodEnum::flat);
    // Null reads as unset, and an unset method is not written, so a null does not survive decoding
    // and encoding again.
    EXPECT_FALSE(PlaceOrderRequest::fromJson({{"shipping_method", nullptr}}).shippingMethod);
    // "express" is fine as text in a decoded order, yet the request's enum refuses it. Case
    // matters, and an empty string does not count as unset.
    for (const char* code : {"Flat", "express", ""}) {
        EXPECT_EQ(failure<PlaceOrderRequest>({{"shipping_method", code}}).second, "shipping_method")
            << code;
    }
}

TEST(OrderRecords, EveryOrderPaymentAndWalletRecordIsKnownByName) {
    // The list mixes records with enums, such as WalletTransactionKind, since the table holds
    // both. A type added to these groups needs its name here to be covered.
    const char* names[] = {"OrdersIndex200Response",
                           "OrderSummaryResource",
                           "OrdersStore201Response",
                           "OrderResource",
                           "OrderLineResource",
                           "OrderTimelineResource",
                           "OrderAddress",
                           "ShipmentResource",
                           "PlaceOrderRequest",
                           "PlaceOrderRequestShippingMethodEnum",
                           "PaymentsGateways200Response",
                           "PaymentsGateways200ResponseMeta",
                           "GatewayOption",
                           "PaymentsInitRequest",
                           "PaymentsInit201Response",
                           "PaymentsInit201ResponseData",
                           "PaymentsVerify200Response",
                           "PaymentsVerify200ResponseData",
                           "WebhooksPayments200Response",
                           "WebhooksPayments200ResponseData",
                           "WalletShow200Response",
                           "WalletTransactions200Response",
                           "WalletTransactionResource",
                           "TopupRequest",
                           "WithdrawalRequestRequest",
                           "WithdrawalResource",
                           "WalletWithdrawalsStore201Response",
                           "WalletWithdrawalsIndex200Response",
                           "WalletTransactionKind",
                           "TransactionDirection"};
    for (const char* name : names) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports each name that is not
        // found.
        EXPECT_NE(RecordTable::shared().find(QString::fromLatin1(name)), nullptr) << name;
    }
    const auto received = deserialize<WebhooksPayments200Response>(
        Json{{"data", {{"received", true}}}}, QStringLiteral("WebhooksPayments200Response"));
    EXPECT_TRUE(received.data.received);
}

} // namespace
