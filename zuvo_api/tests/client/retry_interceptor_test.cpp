/*
 * Sends requests through a client with counting, idempotency, auth and retry interceptors and
 * checks how often each request goes out, how long the waits between tries are and which answer or
 * error comes back. A test scripts the server's answers, sends once through RetryTest::chain, then
 * reads the server's request log, the counter and the recorded waits. The last test needs no
 * server: it puts hand-built errors straight to the retry rules.
 */
#include "client_test_support.h"

#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_api/src/client/idempotency_interceptor.h"
#include "zuvo_api/src/client/retry_interceptor.h"
#include "zuvo_testing/src/dropping_listener.h"

#include <QTcpServer>

namespace zuvo::api::test {
namespace {

using std::chrono::milliseconds;

// The shared chain with a sleeper that records its waits and returns at once.
class RetryTest : public testing::FakeServiceTest {
protected:
    // Every call builds a new client, but counter, waits and the refresh counts live in the
    // fixture and add up across clients, so a test that sends several requests resets what it
    // compares. An empty base means the scripted service.
    std::shared_ptr<HttpClient> chain(QUrl base = {}) {
        auto client = std::make_shared<HttpClient>(
            ZuvoApiClient::baseOptions(base.isEmpty() ? service().apiBaseUrl() : base));
        pinning().applyTo(*client);
        // Auth and retry both resend through this one function, taken from the client they are
        // added to.
        auto replay = client->replayFunction();
        client->addInterceptor(counter);
        client->addInterceptor(std::make_shared<IdempotencyInterceptor>());
        client->addInterceptor(std::make_shared<AuthInterceptor>(
            tokens_,
            [this](QString) -> QCoro::Task<RefreshOutcome> {
                // The outcome is read when a refresh happens, not when the chain is built. The
                // lambdas capture the fixture, so the client must not be used after the test ends.
                ++refreshCalls;
                co_return RefreshOutcome(refreshOutcome);
            },
            replay, [this] { ++sessionExpiredCalls; }, client->origin()));
        // Default settings, so the limits of 300, 600 and 8000 ms checked below are the default
        // ones.
        client->addInterceptor(std::make_shared<RetryInterceptor>(
            replay, RetryInterceptor::Settings{}, [this](milliseconds delay) -> QCoro::Task<> {
                waits.push_back(delay);
                co_return;
            }));
        return client;
    }

    // Counts on the client side, for the cases where the service has no request to show, such as a
    // closed port or a refused certificate.
    std::shared_ptr<CountingInterceptor> counter = std::make_shared<CountingInterceptor>();
    // One entry for each wait before a retry: three tries leave two entries.
    std::vector<milliseconds> waits;
};

TEST_F(RetryTest, TwoBusyAnswersThenSuccessGivesTheSuccessAfterThreeSends) {
    service().scriptSequence(
        "GET", "/api/v1/x",
        {Answer::json(503, "{}"), Answer::json(503, "{}"), Answer::json(200, R"({"ok":1})")});
    Outcome out = sendNow(*chain(), RequestOptions::make("GET", "/v1/x"));

    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.response->body, R"({"ok":1})");
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/x").size(), 3);
    ASSERT_EQ(waits.size(), 2u);
    // The back-off is random, so only its upper bound can be checked: 300 ms before the first
    // retry, twice that before the second.
    EXPECT_LE(waits[0], milliseconds(300));
    EXPECT_LE(waits[1], milliseconds(600));
}

TEST_F(RetryTest, ThreeConnectionErrorsGiveTheErrorAfterExactlyThreeSends) {
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Once the probe is closed nothing listens there and
    // connecting fails.
    probe.listen(QHostAddress::LocalHost, 0);
    // The port has to be read before close(), because a server that is not listening reports port
    // 0.
    const QUrl closed(QStringLiteral("https://127.0.0.1:%1/api").arg(probe.serverPort()));
    probe.close();

    Outcome out = sendNow(*chain(closed), RequestOptions::make("GET", "/v1/x"));

    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->kind(), TransportErrorKind::connectionError);
    EXPECT_EQ(counter->sends, 3);
    // No wait follows the last failure, since no further try comes after it.
    EXPECT_EQ(waits.size(), 2u);
}

TEST_F(RetryTest, RetryAfterIsHonouredAndCappedAtEightSeconds) {
    struct Case {
        QByteArray value;
        milliseconds wait;
    };
    // 120 seconds would be 120000 ms and is cut to 8000. The spaces around 2 do not matter, and 2
    // seconds stay below the cap as 2000 ms.
    for (const Case& c : {Case{"120", milliseconds(8000)}, Case{" 2 ", milliseconds(2000)}}) {
        waits.clear();
        service().scriptSequence(
            "GET", "/api/v1/limited",
            {Answer::json(429, "{}", {{"Retry-After", c.value}}), Answer::json(200, "{}")});
        ASSERT_TRUE(sendNow(*chain(), RequestOptions::make("GET", "/v1/limited")).ok());
        ASSERT_EQ(waits.size(), 1u);
        // An exact comparison works here because the header's value takes the place of the random
        // back-off.
        EXPECT_EQ(waits[0], c.wait) << c.value.toStdString();
    }
}

TEST_F(RetryTest, FailuresThatAnotherTryCannotCureAreSentOnce) {
    service().script("GET", "/api/v1/500", Answer::json(500, "{}"));
    service().script("GET", "/api/v1/404", Answer::json(404, "{}"));
    for (const char* path : {"/v1/500", "/v1/404"}) {
        counter->sends = 0;
        Outcome out = sendNow(*chain(), RequestOptions::make("GET", path));
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error->kind(), TransportErrorKind::badResponse);
        EXPECT_EQ(counter->sends, 1) << path;
    }

    counter->sends = 0;
    auto untrusted = chain();
    // Applying a second pinning to the same client makes it expect a certificate the service does
    // not present. The connection then fails before the scripted 500 can turn into badResponse.
    CertificatePinning{{testing::TestCertificate::other().pem}}.applyTo(*untrusted);
    EXPECT_EQ(sendNow(*untrusted, RequestOptions::make("GET", "/v1/500")).error->kind(),
              TransportErrorKind::badCertificate);
    EXPECT_EQ(counter->sends, 1);

    counter->sends = 0;
    auto cancelled = RequestOptions::make("GET", "/v1/500");
    cancelled->cancelToken = std::make_shared<CancelToken>();
    cancelled->cancelToken->cancel();
    EXPECT_EQ(sendNow(*chain(), cancelled).error->kind(), TransportErrorKind::cancel);
    // The token is cancelled before sending, yet the counter stands first in the chain and still
    // sees the one send.
    EXPECT_EQ(counter->sends, 1);
    EXPECT_TRUE(waits.empty());
}

TEST_F(RetryTest, RetriedWriteSendsTheSameIdempotencyKeyEveryTime) {
    service().scriptSequence(
        "POST", "/api/v1/orders",
        {Answer::json(502, "{}"), Answer::json(504, "{}"), Answer::json(201, "{}")});
    // The method is given in lower case and the log is asked for POST, so the spelling must make
    // no difference to the key or to the retries.
    auto options = RequestOptions::make("post", "/v1/orders");
    options->setJsonBody(R"({"a":1})");

    ASSERT_TRUE(sendNow(*chain(), options).ok());

    const auto sent = service().requestsTo("POST", "/api/v1/orders");
    ASSERT_EQ(sent.size(), 3);
    const auto key = sent[0].header("idempotency-key");
    // Without this check three missing keys would compare as equal.
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 36);
    EXPECT_EQ(sent[1].header("idempotency-key"), key);
    EXPECT_EQ(sent[2].header("idempotency-key"), key);
    EXPECT_EQ(sent[2].body, R"({"a":1})");
}

TEST_F(RetryTest, RequestReplayedAfterRefreshIsStillRetriedWithinThreeAttempts) {
    tokens_ =
        std::make_shared<testing::InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
    refreshOutcome = RefreshOutcome::renewed({QStringLiteral("T2"), QStringLiteral("R2")});
    // The answer depends on the token: 401 until the request carries T2, then 503 every time,
    // which sends the request through the refresh first and the retries afterwards.
    service().script("GET", "/api/v1/me", Answer::from([](const auto& request) {
                         return request.header("authorization") == "Bearer T2"
                                    ? Answer::json(503, "{}")
                                    : Answer::problem(401, "unauthenticated");
                     }));

    Outcome out = sendNow(*chain(), protectedGet("/v1/me"));

    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->status(), 503);
    EXPECT_EQ(refreshCalls, 1);
    // The 401, then the replay and its two retries: attempts are counted across replays.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me").size(), 4);
    // The replay after the refresh goes out without a wait; only the two retries add one.
    EXPECT_EQ(waits.size(), 2u);
}

// The network layer re-sends on its own a request whose connection closed before the answer;
// each such send counts as an attempt, as the server sees them.
TEST_F(RetryTest, AServerThatClosesAfterReadingSeesEachRequestThreeTimes) {
    for (const QByteArray method : {"GET", "PUT", "DELETE", "POST"}) {
        // A new listener for each method, so its request list starts empty.
        testing::DroppingListener listener;
        auto options = RequestOptions::make(method, "/v1/orders/7");
        if (method == "PUT" || method == "POST") {
            options->setJsonBody(R"({"a":1})");
        }

        Outcome out = sendNow(*chain(listener.apiBaseUrl()), options);

        ASSERT_FALSE(out.ok()) << method.constData();
        EXPECT_EQ(out.error->kind(), TransportErrorKind::connectionError) << method.constData();
        const auto& seen = listener.requests();
        ASSERT_EQ(seen.size(), 3) << method.constData();
        for (const auto& request : seen) {
            EXPECT_EQ(request.method, method);
            EXPECT_EQ(request.path, "/api/v1/orders/7");
            // For GET both sides are empty, which also compares as equal; the check after the loop
            // tells the two cases apart.
            EXPECT_EQ(request.header("idempotency-key"), seen[0].header("idempotency-key"));
        }
        EXPECT_EQ(seen[0].header("idempotency-key").has_value(), method != "GET");
    }

    // Drops one request and answers the next, so the write succeeds on its second send with the
    // key unchanged.
    testing::DroppingListener once(1);
    auto post = RequestOptions::make("POST", "/v1/orders");
    post->setJsonBody("{}");
    Outcome out = sendNow(*chain(once.apiBaseUrl()), post);
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(once.requests().size(), 2);
    EXPECT_EQ(once.requests()[1].header("idempotency-key"),
              once.requests()[0].header("idempotency-key"));
}

TEST(RetryRules, RetryableKindsAndBackOffCaps) {
    // The error carries a response only when a status is given, which makes it possible to test
    // badResponse without any response.
    auto error = [](TransportErrorKind kind, std::optional<int> status = std::nullopt,
                    QList<std::pair<QByteArray, QByteArray>> headers = {}) {
        std::optional<HttpResponse> response;
        if (status) {
            response = HttpResponse{};
            response->status = *status;
            response->headers = headers;
        }
        return TransportError(kind, "x", response);
    };
    using K = TransportErrorKind;
    EXPECT_TRUE(RetryInterceptor::isRetryable(error(K::connectionTimeout)));
    EXPECT_TRUE(RetryInterceptor::isRetryable(error(K::sendTimeout)));
    EXPECT_TRUE(RetryInterceptor::isRetryable(error(K::receiveTimeout)));
    EXPECT_TRUE(RetryInterceptor::isRetryable(error(K::connectionError)));
    for (int s : {429, 502, 503, 504}) {
        EXPECT_TRUE(RetryInterceptor::isRetryable(error(K::badResponse, s))) << s;
    }
    for (int s : {400, 401, 404, 500, 501}) {
        EXPECT_FALSE(RetryInterceptor::isRetryable(error(K::badResponse, s))) << s;
    }
    EXPECT_FALSE(RetryInterceptor::isRetryable(error(K::badResponse)));
    EXPECT_FALSE(RetryInterceptor::isRetryable(error(K::badCertificate)));
    EXPECT_FALSE(RetryInterceptor::isRetryable(error(K::cancel)));
    EXPECT_FALSE(RetryInterceptor::isRetryable(error(K::unknown)));

    // delayFor only computes a wait, so no replay function is needed.
    RetryInterceptor retry(nullptr);
    // Repeated because the delay is random and a single draw below the limit would prove little.
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(retry.delayFor(1, error(K::connectionError)), milliseconds(300));
        EXPECT_LE(retry.delayFor(2, error(K::connectionError)), milliseconds(600));
    }
    // A date, a negative number or a repeated header leaves the random back-off.
    for (const auto& headers : QList<QList<std::pair<QByteArray, QByteArray>>>{
             {{"retry-after", "Wed, 21 Oct 2015 07:28:00 GMT"}},
             {{"retry-after", "-5"}},
             {{"retry-after", "7"}, {"retry-after", "7"}}}) {
        // Honouring the repeated 7 would give 7000 ms and break this limit.
        EXPECT_LE(retry.delayFor(1, error(K::badResponse, 429, headers)), milliseconds(300));
    }
    // The number does not fit into 64 bits. It must count as a very long wait and be capped, not
    // fall back to the random delay as a malformed value does.
    EXPECT_EQ(
        retry.delayFor(1, error(K::badResponse, 429, {{"retry-after", "99999999999999999999"}})),
        milliseconds(8000));
}

} // namespace
} // namespace zuvo::api::test
