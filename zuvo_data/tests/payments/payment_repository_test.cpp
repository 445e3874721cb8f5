/*
 * Runs the payment repository against the local test service and checks both sides of each call:
 * the request that went out and the value or failure that came back. A payment goes from the
 * gateway list to a start, which yields an intent holding the gateway's form, and then to state or
 * verify, addressed by the payment's uuid. Where no answer is scripted the service gives its
 * prepared one; a scripted answer stands in for a single odd case. The conversion of form inputs
 * is also tested directly, without the service.
 */
#include "zuvo_data/src/payments/api_payment_repository.h"
#include "zuvo_data/src/payments/payment_intent.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using namespace zuvo;
using core::Result;
using domain::GatewayKind;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

// The uuid of the service's own start reply, as the start test below confirms. The state and
// verify tests build their paths from it, so it has to change together with that prepared data.
const QString kUuid = QStringLiteral("9b2f6c1e-4d5a-4e8f-a1b2-c3d4e5f60718");

class PaymentRepositoryTest
    : public zt::RepositoryTest<data::ApiPaymentRepository, api::PaymentApi> {
protected:
    // Calls go through the PaymentRepository type, so what is tested, overloads and default
    // arguments included, is what that type declares.
    data::PaymentRepository& port() { return repo(); }

    // An init reply whose "data" has these changes.
    static QByteArray initReply(const api::Json& changes) {
        // The base is a complete reply that a start accepts, so a test which changes one or two
        // fields can put the outcome down to them.
        return zt::dataReply({{"payment_uuid", "p-1"},
                              {"action", "https://pay.example.test/go"},
                              {"method", "GET"},
                              {"inputs", api::Json::object()},
                              {"redirect_url", "https://x"},
                              {"amount", 5},
                              {"status", "initiated"},
                              {"order_number", "ZV-1"}},
                             changes);
    }
};

TEST_F(PaymentRepositoryTest, ListsTheGatewaysForOrdersByDefault) {
    const auto result = run(port().gateways());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("GET", "/api/v1/payments/gateways");
    ASSERT_EQ(sent.size(), 1);
    // The order number and the amount were not given, yet their keys are sent bare; the purpose
    // falls back to orders.
    EXPECT_EQ(sent[0].rawQuery, "order_number&amount&purpose=orders");
    // Gateways are asked for as the signed-in user, so the bearer token must be present.
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");

    const auto& options = result.value();
    EXPECT_EQ(options.amount, 1000000);
    ASSERT_EQ(options.gateways.size(), 3);
    const auto& first = options.gateways[0];
    EXPECT_EQ(first.id, "narvan");
    EXPECT_EQ(first.title, QStringLiteral("درگاه نارون"));
    EXPECT_EQ(first.subtitle, QStringLiteral("همه کارت‌های عضو شتاب"));
    EXPECT_EQ(first.logoUrl, "https://cdn.example.test/narvan.png");
    EXPECT_EQ(first.kind, GatewayKind::card);
    EXPECT_TRUE(first.isDefault);
    EXPECT_EQ(options.gateways[1].kind, GatewayKind::bnpl);
    // A subtitle or a logo may be missing without costing the gateway its place in the list.
    EXPECT_FALSE(options.gateways[1].subtitle.has_value());
    EXPECT_FALSE(options.gateways[1].logoUrl.has_value());
    // "CARD" is not "card"; the gateway is still offered, in the reply's place.
    EXPECT_EQ(options.gateways[2].id, "legacy");
    EXPECT_EQ(options.gateways[2].kind, GatewayKind::unknown);
}

// The amount comes from the reply's "meta", not from the gateways, so it is available even when
// the list is empty. An empty list is a success.
TEST_F(PaymentRepositoryTest, GatewaysForATopUpAskForTheWalletPurpose) {
    service().script("GET", "/api/v1/payments/gateways",
                     Answer::json(200, R"({"data":[],"meta":{"amount":500000,)"
                                       R"("purpose":"wallet_topup"}})"));
    const auto result = run(port().gateways(domain::GatewayPurpose::walletTopup));
    ASSERT_TRUE(result.isOk());
    EXPECT_TRUE(result.value().gateways.isEmpty());
    EXPECT_EQ(result.value().amount, 500000);
    EXPECT_EQ(service().requests().last().rawQuery, "order_number&amount&purpose=wallet_topup");
}

TEST_F(PaymentRepositoryTest, StartsAPaymentAndHandsOverTheGatewayForm) {
    const auto result =
        run(port().initPayment(QStringLiteral("narvan"), QStringLiteral("ZV-1001")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("POST", "/api/v1/payments/init");
    ASSERT_EQ(sent.size(), 1);
    // The body is compared as text, which fixes the key order. The order number comes first on the
    // wire although the driver is the first argument, so swapped arguments would show here.
    EXPECT_EQ(sent[0].body, R"({"order_number":"ZV-1001","driver":"narvan"})");
    // An idempotency key lets a server tell a resent POST from a second payment. The test asks for
    // its presence and leaves its value open.
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());

    const auto& intent = result.value();
    EXPECT_EQ(intent.paymentUuid, kUuid);
    // The action keeps its own query untouched, a=0 included; the inputs are merged into it when
    // url() is called, not here.
    EXPECT_EQ(intent.action, "https://pay.example.test/start?lang=fa&a=0");
    EXPECT_EQ(intent.method, "get"); // as sent
    EXPECT_EQ(intent.amount, 1000000);
    // {"a":1,"b":null,"c":"x","d":true}
    EXPECT_EQ(intent.inputs.keys(), (QList<QString>{"a", "c", "d"}));
    // Inputs become form text: the number 1 turns into "1" and true into "true", while b, which is
    // null, has no field at all.
    EXPECT_EQ(intent.inputs.value("a"), "1");
    EXPECT_EQ(intent.inputs.value("c"), "x");
    EXPECT_EQ(intent.inputs.value("d"), "true");
    // A GET form at an https address opens as a link, an input replacing the action's own.
    ASSERT_TRUE(intent.url().has_value());
    // The merge keeps lang=fa, replaces a=0 with a=1 in its old place and appends c and d. Two
    // values for a would leave the choice between them to the gateway.
    EXPECT_EQ(intent.url()->toString(QUrl::FullyEncoded),
              "https://pay.example.test/start?lang=fa&a=1&c=x&d=true");
}

TEST(GatewayFormInputs, TakeOnlyAnObjectsFields) {
    // Anything but an object gives no fields, and so does an empty object. In an object, null
    // values are dropped and the order z, y, x, v is kept, not sorted. Persian digits in a text
    // stay as they are, and nested values are written in a plain form without quotes, such as "{k:
    // v}".
    const struct {
        api::Json inputs;
        QList<std::pair<QString, QString>> fields;
    } cases[] = {
        {api::Json::array({1, 2}), {}},
        {"a=1", {}},
        {7, {}},
        {api::Json::object(), {}},
        {{{"z", 12}, {"y", -3.5}, {"x", false}, {"w", nullptr}, {"v", "۱۲"}},
         {{"z", "12"}, {"y", "-3.5"}, {"x", "false"}, {"v", QStringLiteral("۱۲")}}},
        {{{"nested", {{"k", "v"}}}, {"list", {1, "b"}}},
         {{"nested", "{k: v}"}, {"list", "[1, b]"}}},
    };
    for (const auto& c : cases) {
        const auto fields = data::gatewayFormInputs(c.inputs);
        EXPECT_EQ(fields.entries(), c.fields) << c.inputs.dump();
    }
}

// A link can carry a GET form but not a POST one. Besides the method, in any letter case, the
// action must be an absolute http or https address; scripts, local files, app links, relative
// paths and an empty action give no link.
TEST_F(PaymentRepositoryTest, OnlyAWebGatewayOpensAsALink) {
    const struct {
        const char* action;
        const char* method;
        bool opens;
    } cases[] = {
        {"https://pay.example.test/go", "GET", true},
        {"http://pay.example.test/go", "Get", true},
        {"https://pay.example.test/go", "POST", false},
        {"javascript:alert(1)", "GET", false},
        {"file:///etc/passwd", "GET", false},
        {"zuvo://wallet", "GET", false},
        {"/relative/path", "GET", false},
        {"", "GET", false},
    };
    for (const auto& c : cases) {
        service().script(
            "POST", "/api/v1/payments/init",
            Answer::json(201, initReply({{"action", c.action}, {"method", c.method}})));
        const auto result = run(port().initPayment(QStringLiteral("d"), QStringLiteral("ZV-1")));
        // An action that cannot be opened as a link does not fail the start: the intent arrives
        // and just its url() is empty.
        ASSERT_TRUE(result.isOk()) << c.action;
        EXPECT_EQ(result.value().url().has_value(), c.opens) << c.action << " " << c.method;
    }
}

// Null is not the same as no inputs. An empty object is accepted, as in the base reply, but null
// breaks the record and fails the start.
TEST_F(PaymentRepositoryTest, InputsThatAreNullFailTheStart) {
    service().script("POST", "/api/v1/payments/init",
                     Answer::json(201, initReply({{"inputs", nullptr}})));
    const auto result = run(port().initPayment(QStringLiteral("d"), QStringLiteral("ZV-1")));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());
}

// Reading the state is a GET and verifying is a POST with its own path, yet both replies map to
// the same model, so one loop checks both.
TEST_F(PaymentRepositoryTest, StateAndVerifyGiveTheSameState) {
    const auto shown = run(port().paymentState(kUuid));
    const auto verified = run(port().verifyPayment(kUuid));
    ASSERT_TRUE(shown.isOk()) << shown.toString().toStdString();
    ASSERT_TRUE(verified.isOk()) << verified.toString().toStdString();
    // The loop goes over pointers, so the results are checked in place and not copied into the
    // list.
    for (const auto* r : {&shown, &verified}) {
        const auto& state = r->value();
        EXPECT_EQ(state.status, "failed");
        EXPECT_EQ(state.orderNumber, "ZV-1001");
        EXPECT_EQ(state.amount, 1000000);
        // Final and verified are separate: this payment was cancelled, so it is settled but not
        // paid.
        EXPECT_TRUE(state.isFinal);
        EXPECT_FALSE(state.isVerified);
        EXPECT_FALSE(state.referenceId.has_value());
        EXPECT_EQ(state.failureMessage, QStringLiteral("تراکنش توسط کاربر لغو شد"));
    }
    const auto posts =
        service().requestsTo("POST", "/api/v1/payments/" + kUuid.toUtf8() + "/verify");
    ASSERT_EQ(posts.size(), 1);
    // The uuid in the path says which payment is meant, so the POST has no body; the idempotency
    // key still goes with it.
    EXPECT_TRUE(posts[0].body.isEmpty());
    EXPECT_TRUE(posts[0].header("idempotency-key").has_value());
    // One GET in total, the one from paymentState: verifying takes the state from its own reply
    // and does not ask again.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/payments/" + kUuid.toUtf8()).size(), 1);
}

TEST_F(PaymentRepositoryTest, FailuresOfThePaymentArriveAsFailures) {
    const QByteArray path = "/api/v1/payments/" + kUuid.toUtf8();
    // A 200 status is not enough: a reply with no body holds no state, so it is a failure.
    service().script("GET", path, Answer::json(200, ""));
    auto result = run(port().paymentState(kUuid));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());
    EXPECT_FALSE(result.failure()->trace().has_value());

    // "verified_at" must be there, even as null.
    service().script("GET", path,
                     Answer::json(200, R"({"data":{"payment_uuid":"p","status":"paid",)"
                                       R"("driver":"d","gateway_title":null,"order_number":"Z",)"
                                       R"("order_status":"paid","amount":1,"is_verified":true,)"
                                       R"("is_final":true,"reference_id":"R",)"
                                       R"("failure_message":null}})"));
    result = run(port().paymentState(kUuid));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());

    // The same 402 and code would say nothing to a caller as a bare status; they arrive as a
    // failure type of their own.
    service().script("POST", path + "/verify", Answer::problem(402, "payment_failed"));
    result = run(port().verifyPayment(kUuid));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::PaymentFailed>());

    // The code has a reason after the dot. It still leads to the checkout refusal, not to an
    // unknown failure.
    service().script("POST", "/api/v1/payments/init",
                     Answer::problem(409, "payment_not_initiable.already_paid"));
    const auto init = run(port().initPayment(QStringLiteral("d"), QStringLiteral("ZV-1")));
    ASSERT_TRUE(init.isErr());
    EXPECT_TRUE(init.failure()->is<core::CheckoutRefused>());
}

} // namespace
