/*
 * Runs the HTTP client against a scripted local service to pin down how it treats bearer tokens
 * and 401 answers. A test stores tokens, sets the refresh result, its delay or a hook that acts
 * during the refresh, then builds a client and sends requests. What happened is read back from
 * three places: the service's request log, the token store, and the counters for refreshes and
 * ended sessions. Everything the client depends on, including a replaced token store, is set up
 * before that client is built.
 */
#include "client_test_support.h"

#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_api/src/client/oauth_token_client.h"
#include "zuvo_core/src/detached.h"

namespace zuvo::api::test {
namespace {

using testing::InMemoryTokenStore;

class AuthTest : public testing::FakeServiceTest {
protected:
    void SetUp() override {
        // The service accepts T2 only, so a client starting with T1 gets a 401 on its first
        // protected request and can succeed only through a refresh.
        tokens_ = std::make_shared<InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
        // Protected answers: 200 only for the renewed token.
        service().script("GET", "/api/v1/me", Answer::from([](const auto& request) {
                             return request.header("authorization") == "Bearer T2"
                                        ? Answer::json(200, R"({"ok":true})")
                                        : Answer::problem(401, "unauthenticated");
                         }));
    }

    std::vector<Outcome> sendConcurrently(HttpClient& client, int n) {
        // QCoro tasks start running as soon as they are created, so all n requests are under way
        // before the first one is awaited.
        std::vector<QCoro::Task<HttpResponse>> tasks;
        for (int i = 0; i < n; ++i) {
            tasks.push_back(client.send(protectedGet("/v1/me")));
        }
        return sendAll(std::move(tasks));
    }

    // Counts requests to /v1/me by exact header value, which separates first attempts (T1) from
    // replays (T2).
    int sentWith(const QByteArray& authorization) {
        int n = 0;
        for (const auto& r : service().requestsTo("GET", "/api/v1/me")) {
            n += r.header("authorization") == authorization ? 1 : 0;
        }
        return n;
    }
};

TEST_F(AuthTest, BearerGoesOnlyOnMarkedRequestsToTheApiOrigin) {
    service().script("GET", "/api/v1/banners", Answer::json(200, "[]"));
    auto client = apiClient();

    ASSERT_TRUE(sendNow(*client, RequestOptions::make("GET", "/v1/banners")).ok());
    // Same service and port, reached under the host name localhost. The client must treat that as
    // another origin and withhold the token although the request is marked.
    auto elsewhere =
        protectedGet(QStringLiteral("https://localhost:%1/api/v1/banners").arg(service().port()));
    ASSERT_TRUE(sendNow(*client, elsewhere).ok());
    auto marked = protectedGet("/v1/banners");
    ASSERT_TRUE(sendNow(*client, marked).ok());

    const auto sent = service().requestsTo("GET", "/api/v1/banners");
    // Must stop the test on a mismatch, because the lines below index into the list. Each sendNow
    // finishes before the next begins, so the log order is the order of sending.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent[0].header("authorization"));
    EXPECT_FALSE(sent[1].header("authorization"));
    EXPECT_EQ(sent[2].header("authorization"), "Bearer T1");
    EXPECT_TRUE(AuthInterceptor::requiresAuth(*AuthInterceptor::secured()));
    EXPECT_FALSE(AuthInterceptor::requiresAuth(*RequestOptions::make("GET", "/v1/x")));
}

TEST_F(AuthTest, TenConcurrent401sShareOneRefreshAndEachReplaysOnce) {
    refreshOutcome = RefreshOutcome::renewed({QStringLiteral("T2"), QStringLiteral("R2")});
    // Holds the refresh open so that the other 401s arrive while it is running and have to wait
    // for its result instead of starting their own.
    refreshDelay = ms(300);
    auto client = apiClient();

    const auto outcomes = sendConcurrently(*client, 10);

    for (const auto& out : outcomes) {
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        EXPECT_TRUE(out.response->request->replayedAfterRefresh());
    }
    EXPECT_EQ(refreshCalls, 1);
    EXPECT_EQ(refreshTokensSeen, QStringList{QStringLiteral("R1")});
    // Ten first attempts with T1 plus ten replays with T2 make 20 requests, for a single use of
    // R1.
    EXPECT_EQ(sentWith("Bearer T1"), 10);
    EXPECT_EQ(sentWith("Bearer T2"), 10);
    EXPECT_EQ(tokens_->accessToken(), QStringLiteral("T2"));
    EXPECT_EQ(tokens_->refreshToken(), QStringLiteral("R2"));
    EXPECT_EQ(sessionExpiredCalls, 0);
}

TEST_F(AuthTest, A401AfterTheRefreshEndedReplaysWithTheRenewedToken) {
    refreshOutcome = RefreshOutcome::renewed({QStringLiteral("T2"), QStringLiteral("R2")});
    service().script("GET", "/api/v1/late", Answer::from([](const auto& request) {
                         if (request.header("authorization") == "Bearer T2") {
                             return Answer::json(200, "{}");
                         }
                         Answer late = Answer::problem(401, "unauthenticated");
                         // Both requests leave with T1. /v1/me fails at once and triggers the
                         // refresh, while this 401 is held back until T2 should already be stored.
                         // It must then be replayed with T2, not spend R2 on a second refresh.
                         late.delay = ms(400);
                         return late;
                     }));
    auto client = apiClient();

    std::vector<QCoro::Task<HttpResponse>> tasks;
    tasks.push_back(client->send(protectedGet("/v1/me")));
    tasks.push_back(client->send(protectedGet("/v1/late")));
    const auto outcomes = sendAll(std::move(tasks));

    ASSERT_TRUE(outcomes[0].ok());
    ASSERT_TRUE(outcomes[1].ok());
    EXPECT_EQ(refreshCalls, 1);
}

TEST_F(AuthTest, RefusedRefreshClearsTheStoreAndEveryWaiterGetsIts401) {
    refreshOutcome = RefreshOutcome::refused();
    // Long enough for every 401 to arrive while the refresh is in flight.
    refreshDelay = ms(800);
    auto client = apiClient();

    const auto outcomes = sendConcurrently(*client, 4);

    for (const auto& out : outcomes) {
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error->kind(), TransportErrorKind::badResponse);
        EXPECT_EQ(out.error->status(), 401);
    }
    EXPECT_EQ(refreshCalls, 1);
    EXPECT_FALSE(tokens_->accessToken());
    EXPECT_FALSE(tokens_->refreshToken());
    EXPECT_EQ(tokens_->clears(), 1);
    // The session callback runs for each of the four waiters, although the store is cleared only
    // once.
    EXPECT_EQ(sessionExpiredCalls, 4);
    EXPECT_EQ(sentWith("Bearer T1"), 4);
    // Four first attempts and nothing more: a refused refresh leads to no replay.
    EXPECT_EQ(service().requests().size(), 4);
}

TEST_F(AuthTest, UnreachableTokenEndpointKeepsTheTokens) {
    refreshOutcome = RefreshOutcome::unreachable();
    auto client = apiClient();

    const auto outcomes = sendConcurrently(*client, 3);

    for (const auto& out : outcomes) {
        ASSERT_FALSE(out.ok());
        // Not the 401: that would read as an ended session.
        EXPECT_EQ(out.error->kind(), TransportErrorKind::unknown);
    }
    // The refresh token was not refused, only undelivered, so it has to stay available for a later
    // attempt.
    EXPECT_EQ(tokens_->accessToken(), QStringLiteral("T1"));
    EXPECT_EQ(tokens_->refreshToken(), QStringLiteral("R1"));
    EXPECT_EQ(sessionExpiredCalls, 0);
}

// The token endpoint of the service, through the real token client.
TEST_F(AuthTest, TokenEndpointOutageIsNotAnEndedSession) {
    // Slow enough that every 401 arrives while the refresh is in flight.
    Answer down = Answer::json(503, R"({"message":"down"})");
    down.delay = ms(400);
    // The first refresh gets the delayed 503, the second gets T2 and R2.
    service().scriptSequence(
        "POST", "/oauth/token",
        {down, Answer::json(200, R"({"access_token":"T2","refresh_token":"R2"})")});
    // Declared before the client, and so destroyed after it, because the client is given this
    // object's refresh function.
    OAuthTokenClient tokenClient(
        OAuthTokenClient::createHttpClient(service().apiBaseUrl(), pinning()),
        QStringLiteral("8f14e45f-ceea-467f-a8f6-4b6d2f0e7c11"));
    auto client = ZuvoApiClient::create(
        service().apiBaseUrl(), [this] { ++sessionExpiredCalls; }, pinning(),
        tokenClient.refreshFunction(), tokens_);

    const auto outcomes = sendConcurrently(*client, 10);

    EXPECT_EQ(service().requestsTo("POST", "/oauth/token").size(), 1);
    for (const auto& out : outcomes) {
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(ErrorMapper::map(std::make_exception_ptr(*out.error))->kind(),
                  QStringLiteral("server_unreachable"));
    }
    EXPECT_EQ(tokens_->accessToken(), QStringLiteral("T1"));
    EXPECT_EQ(tokens_->refreshToken(), QStringLiteral("R1"));
    EXPECT_EQ(sessionExpiredCalls, 0);

    // The outage must not stick: this request gets a 401 with T1, refreshes again with the kept R1
    // and is replayed with T2. That is the second call to the token endpoint.
    Outcome next = sendNow(*client, protectedGet("/v1/me"));
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(service().requestsTo("POST", "/oauth/token").size(), 2);
    EXPECT_EQ(tokens_->accessToken(), QStringLiteral("T2"));
    EXPECT_EQ(sessionExpiredCalls, 0);
}

TEST_F(AuthTest, NoRefreshTokenEndsTheSession) {
    // An access token without a refresh token: the 401 cannot be repaired, so the session ends
    // without a refresh call.
    tokens_ = std::make_shared<InMemoryTokenStore>(QStringLiteral("T1"), std::nullopt);
    auto client = apiClient();

    Outcome out = sendNow(*client, protectedGet("/v1/me"));

    EXPECT_EQ(out.error->status(), 401);
    EXPECT_EQ(refreshCalls, 0);
    EXPECT_FALSE(tokens_->accessToken());
    EXPECT_EQ(sessionExpiredCalls, 1);
}

TEST_F(AuthTest, A401WithoutATokenOrOnAPublicRequestIsLeftAlone) {
    service().script("GET", "/api/v1/public", Answer::problem(401, "unauthenticated"));
    auto client = apiClient();

    Outcome publicOut = sendNow(*client, RequestOptions::make("GET", "/v1/public"));
    EXPECT_EQ(publicOut.error->status(), 401);

    tokens_ = std::make_shared<InMemoryTokenStore>();
    auto signedOut = apiClient();
    Outcome noToken = sendNow(*signedOut, protectedGet("/v1/me"));
    EXPECT_EQ(noToken.error->status(), 401);
    // With an empty store even a marked request goes out without the header. Its 401 then says
    // nothing about a session, so neither a refresh nor the callback follows.
    EXPECT_FALSE(service().requests().last().header("authorization"));

    EXPECT_EQ(refreshCalls, 0);
    EXPECT_EQ(sessionExpiredCalls, 0);
}

// A replay refused again with the renewed token ends the session, once for all the requests
// that learn it; each request is replayed at most once and ends with its 401.
TEST_F(AuthTest, ARefusedReplayWithTheRenewedTokenEndsTheSessionOnce) {
    service().script("GET", "/api/v1/never", Answer::problem(401, "unauthenticated"));
    refreshOutcome = RefreshOutcome::renewed({QStringLiteral("T2"), QStringLiteral("R2")});
    refreshDelay = ms(300);
    auto client = apiClient();

    std::vector<QCoro::Task<HttpResponse>> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(client->send(protectedGet("/v1/never")));
    }
    const auto outcomes = sendAll(std::move(tasks));

    for (const auto& out : outcomes) {
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error->status(), 401);
    }
    EXPECT_EQ(refreshCalls, 1);
    // Three attempts with T1 and one replay each with T2 give 6; a larger number would mean a
    // request was replayed more than once.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/never").size(), 6);
    EXPECT_FALSE(tokens_->accessToken());
    EXPECT_FALSE(tokens_->refreshToken());
    EXPECT_EQ(sessionExpiredCalls, 1);
    EXPECT_EQ(ErrorMapper::map(std::make_exception_ptr(*outcomes[0].error))->kind(),
              QStringLiteral("session_expired"));
}

TEST_F(AuthTest, RefreshInFlightDoesNotReviveASignedOutSession) {
    refreshOutcome = RefreshOutcome::renewed({QStringLiteral("T2"), QStringLiteral("R2")});
    refreshDelay = ms(100);
    // Signs out while the refresh is running. The T2 and R2 that arrive afterwards must be
    // dropped: the store stays empty, nothing is replayed, and no expiry is reported.
    onRefreshStarted = [this] { core::runDetached(tokens_->clear()); };
    auto client = apiClient();

    Outcome out = sendNow(*client, protectedGet("/v1/me"));

    EXPECT_EQ(out.error->status(), 401);
    EXPECT_FALSE(tokens_->accessToken());
    EXPECT_FALSE(tokens_->refreshToken());
    EXPECT_EQ(sessionExpiredCalls, 0);
    EXPECT_EQ(service().requests().size(), 1);
}

TEST_F(AuthTest, RefusedRefreshInFlightDoesNotWipeANewSignIn) {
    refreshOutcome = RefreshOutcome::refused();
    refreshDelay = ms(100);
    onRefreshStarted = [this] {
        // A new sign-in replaces the tokens during the refresh. The refusal concerns R1, so it
        // must not clear N1 and NR1 or report an ended session.
        core::runDetached(tokens_->write(QStringLiteral("N1"), QStringLiteral("NR1")));
    };
    auto client = apiClient();

    Outcome out = sendNow(*client, protectedGet("/v1/me"));

    // This status alone does not show whether a replay took place, since the service answers N1
    // with 401 too; the store and the counter carry the test.
    EXPECT_EQ(out.error->status(), 401);
    EXPECT_EQ(tokens_->accessToken(), QStringLiteral("N1"));
    EXPECT_EQ(tokens_->refreshToken(), QStringLiteral("NR1"));
    EXPECT_EQ(sessionExpiredCalls, 0);
}

} // namespace
} // namespace zuvo::api::test
