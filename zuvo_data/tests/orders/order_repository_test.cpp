/*
 * Drives order listing, reading, placing and cancelling through the repository interface against a
 * scripted HTTP service, then checks the request that went out as well as the domain value or
 * failure that came back. Where a test needs a particular reply, it scripts one for a method and
 * path before making the call, waits for the call with run, and reads the recorded requests
 * afterwards. Requests pile up within a test, so later checks take the last one or compare a count
 * with an earlier one. Failures are told apart by type: a reply that cannot be mapped and an
 * argument refused before sending both arrive as UnknownFailure, while a refusal from the service
 * has a type of its own.
 */
#include "zuvo_data/src/orders/api_order_repository.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using namespace zuvo;
using core::Result;
using domain::OrderStatus;
namespace zt = zuvo::testing;
using zt::Answer;
using zt::bodyOf;
using zt::local;

namespace {

// Binds the shared repository fixture to the order repository and its API class. The run, service
// and repo helpers used below are inherited from it.
class OrderRepositoryTest : public zt::RepositoryTest<data::ApiOrderRepository, api::OrderApi> {
protected:
    // Hands out the repository as its interface, so the tests use what callers see, including the
    // default page argument.
    data::OrderRepository& port() { return repo(); }

    // A full order reply with the given changes to its "data".
    static QByteArray orderReply(const api::Json& changes = api::Json::object()) {
        // The base is a valid paid order with its optional parts null, so a test names just the
        // keys it cares about. Passing a "shipment" object, for example, replaces the null one and
        // leaves the other keys as they are.
        return zt::dataReply({{"number", "ZV-7"},
                              {"status", "paid"},
                              {"items_subtotal", 10},
                              {"discount_total", 0},
                              {"shipping_total", 0},
                              {"wallet_applied", 0},
                              {"grand_total", 10},
                              {"has_physical", false},
                              {"items_count", 1},
                              {"placed_at", "2024-05-01T08:30:00Z"},
                              {"paid_at", nullptr},
                              {"cancelled_at", nullptr},
                              {"can_cancel", false},
                              {"items", api::Json::array()},
                              {"coupon_code", nullptr},
                              {"shipping_method", "express"},
                              {"address", nullptr},
                              {"notes", nullptr},
                              {"timeline", api::Json::array()},
                              {"shipment", nullptr}},
                             changes);
    }
};

TEST_F(OrderRepositoryTest, ListsTheFirstPageFromTheService) {
    const auto result = run(port().orders());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("GET", "/api/v1/orders");
    ASSERT_EQ(sent.size(), 1);
    // The caller gave no page, yet the number is still sent explicitly as 1.
    EXPECT_EQ(sent[0].rawQuery, "page=1");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");

    const auto& page = result.value();
    // Stops the test here if the counts are off, before the rows are indexed.
    ASSERT_EQ(zt::countsOf(page), (zt::PageCounts{1, 3, 31, 2}));
    const auto& first = page.items[0];
    EXPECT_EQ(first.number, "ZV-1001");
    EXPECT_EQ(first.status, OrderStatus::awaitingPayment);
    // The amounts of this row agree with each other: 1200000 subtotal - 100000 discount + 50000
    // shipping - 150000 wallet = 1000000. A swapped pair of fields would show up, as the five
    // values all differ.
    EXPECT_EQ(first.grandTotal, 1000000);
    EXPECT_EQ(first.itemsSubtotal, 1200000);
    EXPECT_EQ(first.discountTotal, 100000);
    EXPECT_EQ(first.shippingTotal, 50000);
    EXPECT_EQ(first.walletApplied, 150000);
    EXPECT_TRUE(first.hasPhysical);
    EXPECT_EQ(first.itemCount, 3);
    EXPECT_TRUE(first.canCancel);
    EXPECT_EQ(first.placedAt, local(2024, 5, 1, 12, 0));
    // QDateTime equality compares instants, so a UTC value would pass the line above. The time
    // spec has to be checked separately.
    EXPECT_EQ(first.placedAt.timeSpec(), Qt::LocalTime);
    // "Paid" is not "paid".
    EXPECT_EQ(page.items[1].status, OrderStatus::unknown);
    EXPECT_EQ(page.items[1].placedAt, local(2024, 4, 20, 10, 0));

    // The earlier request for page 1 is still recorded, hence last() on the next line.
    EXPECT_TRUE(run(port().orders(4)).isOk());
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/orders").last().rawQuery, "page=4");
}

TEST_F(OrderRepositoryTest, AnEmptyPageKeepsTheMetaNumbers) {
    // Page 2 of 15 orders at 15 per page has no rows. The numbers must therefore come from "meta",
    // not from counting what arrived.
    service().script("GET", "/api/v1/orders",
                     Answer::json(200, R"({"data":[],"meta":{"current_page":2,"last_page":2,)"
                                       R"("per_page":15,"total":15}})"));
    const auto result = run(port().orders(2));
    ASSERT_TRUE(result.isOk());
    EXPECT_TRUE(result.value().items.isEmpty());
    EXPECT_EQ(result.value().currentPage, 2);
    EXPECT_EQ(result.value().total, 15);
}

TEST_F(OrderRepositoryTest, RepliesThatCannotBecomeAPageFailAsUnknown) {
    // Left open after "placed_at": so that each case can append its own value and the closing
    // brace.
    const QByteArray row = R"({"number":"A","status":"paid","items_subtotal":1,"discount_total":0,)"
                           R"("shipping_total":0,"wallet_applied":0,"grand_total":1,)"
                           R"("has_physical":false,"items_count":1,"paid_at":null,)"
                           R"("cancelled_at":null,"can_cancel":false,"placed_at":)";
    // Starts with the bracket that closes the "data" array opened by each case.
    const QByteArray meta = R"(],"meta":{"current_page":1,"last_page":1,"per_page":15,"total":2}})";
    const QByteArray good = row + R"("2024-05-01T08:30:00Z"})";
    // The "not a date" case puts a good row before the bad one: a single unreadable row fails the
    // whole page instead of being dropped. This is stricter than the timeline of a single order,
    // where an unreadable step is skipped.
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"empty body", ""},
        {"placed_at not a date", R"({"data":[)" + good + "," + row + R"("yesterday"})" + meta},
        {"placed_at empty", R"({"data":[)" + row + R"(""})" + meta},
        {"missing meta", R"({"data":[]})"},
        {"placed_at null", R"({"data":[)" + row + "null}" + meta},
    };
    for (const auto& c : cases) {
        service().script("GET", "/api/v1/orders", Answer::json(200, c.body));
        const auto result = run(port().orders());
        ASSERT_TRUE(result.isErr()) << c.name;
        EXPECT_TRUE(result.failure()->is<core::UnknownFailure>()) << c.name;
        // None of these bodies carries a trace id, so the failure must not report one.
        EXPECT_FALSE(result.failure()->trace().has_value()) << c.name;
    }
}

TEST_F(OrderRepositoryTest, ReadsOneOrderInFull) {
    // Nothing is scripted here, so the order comes from the fixture's own reply.
    const auto result = run(port().order(QStringLiteral("ZV-1001")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/orders/ZV-1001").size(), 1);

    const auto& order = result.value();
    EXPECT_EQ(order.summary.number, "ZV-1001");
    ASSERT_EQ(order.lines.size(), 2);
    EXPECT_EQ(order.lines[1].name, QStringLiteral("برد Uno"));
    EXPECT_EQ(order.lines[1].unitPrice, 150000);
    EXPECT_EQ(order.lines[1].quantity, 2);
    // Agrees with the two lines above: 150000 * 2 = 300000.
    EXPECT_EQ(order.lines[1].lineTotal, 300000);

    // The step with an unreadable time is left out; the others keep their order.
    ASSERT_EQ(order.events.size(), 2);
    EXPECT_EQ(order.events[0].status, OrderStatus::pending);
    EXPECT_EQ(order.events[0].at, local(2024, 5, 1, 12, 0));
    EXPECT_EQ(order.events[0].at.timeSpec(), Qt::LocalTime);
    // A step without a note yields an empty optional, not an empty string.
    EXPECT_FALSE(order.events[0].note.has_value());
    EXPECT_EQ(order.events[1].status, OrderStatus::awaitingPayment);
    EXPECT_EQ(order.events[1].note, QStringLiteral("منتظر پرداخت"));

    EXPECT_EQ(order.couponCode, "NOWRUZ");
    EXPECT_FALSE(order.notes.has_value());
    ASSERT_TRUE(order.address.has_value());
    EXPECT_EQ(order.address->receiverName, QStringLiteral("سارا محمدی"));
    // Kept as text, since a number would lose the leading zero.
    EXPECT_EQ(order.address->phone, "09121234567");
    EXPECT_EQ(order.address->province, QStringLiteral("تهران"));
    // An address may be present while one of its fields is not.
    EXPECT_FALSE(order.address->city.has_value());
    ASSERT_TRUE(order.shipment.has_value());
    EXPECT_EQ(order.shipment->carrier, QStringLiteral("پست"));
    EXPECT_EQ(order.shipment->trackingCode, "TRK-55");
    EXPECT_EQ(order.shipment->shippedAt, local(2024, 5, 2, 12, 30));
}

TEST_F(OrderRepositoryTest, AnOrderWithoutAddressOrShipment) {
    // The shipment has an unreadable "shipped_at" and an unfamiliar status. Neither fails the
    // order: the date becomes empty, unlike "placed_at", which is required.
    service().script("GET", "/api/v1/orders/ZV-7",
                     Answer::json(200, orderReply({{"shipment",
                                                    {{"carrier", "x"},
                                                     {"tracking_code", nullptr},
                                                     {"status", "lost"},
                                                     {"shipped_at", "soon"},
                                                     {"delivered_at", nullptr}}}})));
    auto result = run(port().order(QStringLiteral("ZV-7")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_FALSE(result.value().address.has_value());
    ASSERT_TRUE(result.value().shipment.has_value());
    EXPECT_FALSE(result.value().shipment->shippedAt.has_value());

    // The same path is scripted again, now with the plain base reply in which address and shipment
    // are both null. Its "express" shipping method is accepted when reading, although place
    // refuses to send it.
    service().script("GET", "/api/v1/orders/ZV-7", Answer::json(200, orderReply()));
    result = run(port().order(QStringLiteral("ZV-7")));
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value().address.has_value());
    EXPECT_FALSE(result.value().shipment.has_value());

    // The keys must be there, even when null.
    auto withoutAddress = api::Json::parse(orderReply().toStdString());
    // Erasing removes the key itself, whereas the base reply holds it with a null value. The first
    // must fail and the second must succeed.
    withoutAddress["data"].erase("address");
    service().script("GET", "/api/v1/orders/ZV-7",
                     Answer::json(200, QByteArray::fromStdString(withoutAddress.dump())));
    result = run(port().order(QStringLiteral("ZV-7")));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());
}

TEST_F(OrderRepositoryTest, AnOrderNumberIsOnePathSegment) {
    // The number holds both a path separator and a query mark. Each must be percent-encoded, or
    // the request would address another path or lose its tail to the query.
    const auto missing = run(port().order(QStringLiteral("A/B?C")));
    ASSERT_TRUE(missing.isErr());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());
    // This one request is also the baseline for the final count in this test.
    ASSERT_EQ(service().requests().size(), 1);
    EXPECT_EQ(service().requests()[0].rawPath, "/api/v1/orders/A%2FB%3FC");
    EXPECT_TRUE(service().requests()[0].rawQuery.isEmpty());

    // Texts that would climb the path are refused before anything is sent.
    for (const char* refused : {"", ".", ".."}) {
        // Dots are unreserved in a URL, so percent-encoding would not protect them:
        // "/orders/../cancel" resolves to "/cancel". An empty number would leave an empty segment.
        // Cancel is used because its path continues after the number.
        const auto result = run(port().cancel(QString::fromUtf8(refused)));
        ASSERT_TRUE(result.isErr()) << refused;
        EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());
    }
    // Still the single request from the first call, so the three refused numbers sent nothing.
    EXPECT_EQ(service().requests().size(), 1);
}

TEST_F(OrderRepositoryTest, PlacesAnOrderFromTheDraft) {
    domain::OrderDraft draft;
    draft.couponCode = QStringLiteral("NOWRUZ");
    draft.useWallet = true;
    draft.addressId = 12;
    draft.shippingMethod = QStringLiteral("flat");
    const auto result = run(port().place(draft));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().summary.status, OrderStatus::pending);
    EXPECT_EQ(result.value().events.size(), 1);

    const auto sent = service().requestsTo("POST", "/api/v1/orders");
    ASSERT_EQ(sent.size(), 1);
    // Compared as raw bytes, so the key order and the absence of spaces count too. Reordering the
    // fields of the request record breaks this check.
    EXPECT_EQ(
        sent[0].body,
        R"({"coupon_code":"NOWRUZ","use_wallet":true,"address_id":12,"shipping_method":"flat"})");
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    // Just the presence of the key is checked, not its value.
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");

    // Unset fields stay out; a false wallet flag is sent.
    domain::OrderDraft bare;
    // Set to false is not the same as unset: this draft sends the flag, while the default draft
    // further down sends no fields.
    bare.useWallet = false;
    EXPECT_TRUE(run(port().place(bare)).isOk());
    EXPECT_EQ(bodyOf(service().requestsTo("POST", "/api/v1/orders").last()),
              api::Json({{"use_wallet", false}}));
    EXPECT_TRUE(run(port().place({})).isOk());
    // With nothing set the body is still an empty JSON object, unlike cancel, which sends no body.
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/orders").last().body, "{}");
}

TEST_F(OrderRepositoryTest, AShippingMethodOtherThanFlatIsRefusedBeforeSending) {
    // The match is exact: "Flat" fails on its capital letter. An empty text counts as a given
    // method and is refused, while an unset one is accepted and left out of the body.
    for (const char* code : {"express", "Flat", ""}) {
        domain::OrderDraft draft;
        draft.shippingMethod = QString::fromUtf8(code);
        const auto result = run(port().place(draft));
        ASSERT_TRUE(result.isErr()) << code;
        EXPECT_TRUE(result.failure()->is<core::UnknownFailure>()) << code;
    }
    // The refusal happens before the network, so not even one of the three drafts reached the
    // service.
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST_F(OrderRepositoryTest, CancelsWithABodilessPost) {
    const auto result = run(port().cancel(QStringLiteral("ZV-1001")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // The updated order is read from the reply to the cancel request itself; no second read is
    // made by the test.
    EXPECT_EQ(result.value().summary.status, OrderStatus::cancelled);
    EXPECT_FALSE(result.value().summary.canCancel);
    EXPECT_EQ(result.value().events.last().status, OrderStatus::cancelled);

    const auto sent = service().requestsTo("POST", "/api/v1/orders/ZV-1001/cancel");
    ASSERT_EQ(sent.size(), 1);
    // No body also means no content type, yet the idempotency key is still sent, as it is when
    // placing an order.
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_FALSE(sent[0].header("content-type").has_value());
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());
}

TEST_F(OrderRepositoryTest, RefusalsArriveAsTheirFailures) {
    // The failure type follows the problem reply: a 404 with "not_found" becomes NotFound.
    service().script("GET", "/api/v1/orders/NOPE", Answer::problem(404, "not_found"));
    auto result = run(port().order(QStringLiteral("NOPE")));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::NotFound>());

    // The code has a detail after the dot, "cart_empty", and the reply still maps to
    // CheckoutRefused.
    service().script("POST", "/api/v1/orders",
                     Answer::problem(409, "order_not_placeable.cart_empty", "سبد خالی است"));
    result = run(port().place({}));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::CheckoutRefused>());
}

} // namespace
