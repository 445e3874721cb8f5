/*
 * Runs OAuthTokenClient against a fake HTTP service to pin down the requests it sends and how it
 * reads the replies. Each test scripts an answer for the token endpoint, makes a call and waits
 * for its result, then checks the outcome or the recorded requests. Exchange and refresh yield a
 * token pair or a failure, while the refresh outcome reduces the same replies to renewed, refused
 * or unreachable.
 */
#include "client_test_support.h"

#include "zuvo_api/src/client/oauth_token_client.h"

#include <QTcpServer>

namespace zuvo::api::test {
namespace {

using core::Result;

class TokenClientTest : public testing::FakeServiceTest {
protected:
    // An empty base means the fake service's API address; the unreachable case passes its own.
    OAuthTokenClient tokenClient(QUrl base = {}) {
        return OAuthTokenClient(OAuthTokenClient::createHttpClient(
                                    base.isEmpty() ? service().apiBaseUrl() : base, pinning()),
                                QStringLiteral("8f14e45f-ceea-467f-a8f6-4b6d2f0e7c11"));
    }
    Result<TokenPair> exchange(OAuthTokenClient& client) {
        return zuvo::testing::waitFor(
            client.exchangeOtp("1.0.0+1", "12345", "dev-1", "09121234567", "windows"));
    }
    // Must run before the call it answers, since the client sends its request during the wait.
    void answerToken(Answer answer) { service().script("POST", "/oauth/token", answer); }
};

TEST_F(TokenClientTest, ExchangePostsTheGrantToTheOriginTokenEndpoint) {
    answerToken(Answer::json(200, R"({"access_token":"A","refresh_token":"R","expires_in":3600})"));
    auto client = tokenClient();
    // The endpoint hangs off the origin, not off the API base path the client was built with.
    EXPECT_EQ(client.url(), service().origin().toString() + "/oauth/token");

    Result<TokenPair> result = exchange(client);

    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value(), (TokenPair{"A", "R"}));
    const auto sent = service().requestsTo("POST", "/oauth/token");
    ASSERT_EQ(sent.size(), 1);
    // Compared as raw text, so key order and spacing count as well as the values.
    EXPECT_EQ(sent[0].body,
              R"({"grant_type":"otp","client_id":"8f14e45f-ceea-467f-a8f6-4b6d2f0e7c11",)"
              R"("mobile":"09121234567","code":"12345","device_uid":"dev-1","platform":"windows",)"
              R"("app_version":"1.0.0+1"})");
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    EXPECT_EQ(sent[0].header("accept"), "application/json");
    // The token request carries neither a bearer token nor an idempotency key, although it is a
    // POST.
    EXPECT_FALSE(sent[0].header("authorization"));
    EXPECT_FALSE(sent[0].header("idempotency-key"));
}

TEST_F(TokenClientTest, RefreshSendsTheRefreshGrant) {
    // There is no expires_in here, so a pair must decode without it.
    answerToken(Answer::json(200, R"({"access_token":"A2","refresh_token":"R2"})"));
    auto client = tokenClient();

    Result<TokenPair> result = zuvo::testing::waitFor(client.refresh("R1"));

    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value(), (TokenPair{"A2", "R2"}));
    EXPECT_EQ(service().requests()[0].body,
              R"({"grant_type":"refresh_token","client_id":"8f14e45f-ceea-467f-a8f6-4b6d2f0e7c11",)"
              R"("refresh_token":"R1"})");
}

// Needs no server because only the computed address is read: /api is dropped and /oauth/token
// takes its place.
TEST(TokenClientUrl, TheBasePathIsReplaced) {
    OAuthTokenClient client(OAuthTokenClient::createHttpClient(QUrl("https://host/api"), {}), "id");
    EXPECT_EQ(client.url(), "https://host/oauth/token");
}

TEST_F(TokenClientTest, OAuthErrorBodiesBecomePersianFailures) {
    auto client = tokenClient();
    const QString wrongCode = QStringLiteral("کد وارد شده درست نیست");

    answerToken(Answer::json(400, R"({"error":"invalid_grant","error_description":"Bad code"})"));
    Result<TokenPair> grant = exchange(client);
    ASSERT_TRUE(grant.isErr());
    EXPECT_EQ(grant.failure(), OAuthTokenClient::invalidGrantFailure());
    const auto* validation = grant.failure()->as<core::ValidationFailure>();
    ASSERT_TRUE(validation);
    EXPECT_EQ(validation->message(), wrongCode);
    // The same message is also attached to the code field, so a form can show it beside that
    // input.
    EXPECT_EQ(validation->forField("code"), wrongCode);

    struct Case {
        QByteArray body;
        QString message;
    };
    // The server's description reaches the user only in the second case, where it is Persian; the
    // English and the blank ones give way to the general sign-in message.
    for (const Case& c :
         {Case{R"({"error":"invalid_request","error_description":"Mobile missing"})",
               QStringLiteral("ورود انجام نشد")},
          Case{R"({"error":"invalid_request","error_description":"شماره نادرست است"})",
               QStringLiteral("شماره نادرست است")},
          Case{R"({"error":"invalid_request","error_description":"  "})",
               QStringLiteral("ورود انجام نشد")}}) {
        answerToken(Answer::json(400, c.body));
        Result<TokenPair> r = exchange(client);
        ASSERT_TRUE(r.isErr());
        ASSERT_TRUE(r.failure()->is<core::ValidationFailure>()) << c.body.toStdString();
        EXPECT_EQ(r.failure()->message(), c.message);
        // Unlike a wrong code, these failures belong to no particular field.
        EXPECT_TRUE(r.failure()->as<core::ValidationFailure>()->fieldErrors().isEmpty());
    }

    // A rejected client is nothing the user can correct by retyping, so it is reported as the
    // shared server failure instead of a validation one.
    answerToken(Answer::json(401, R"({"error":"invalid_client"})"));
    EXPECT_EQ(exchange(client).failure(), core::sharedServerUnreachable());
}

TEST_F(TokenClientTest, OtherFailuresFallBackToTheErrorMapper) {
    auto client = tokenClient();

    // A 200 without refresh_token is still an error, because a pair needs both tokens.
    answerToken(Answer::json(200, R"({"access_token":"A"})"));
    Result<TokenPair> missing = exchange(client);
    ASSERT_TRUE(missing.isErr());
    EXPECT_TRUE(missing.failure()->is<core::UnknownFailure>());

    answerToken(Answer::json(503, "<html>busy</html>"));
    Result<TokenPair> busy = exchange(client);
    EXPECT_TRUE(busy.failure()->is<core::ServerUnreachable>());
    // Two exchanges were made, so a count of two means one request each, even after the 503.
    EXPECT_EQ(service().requestsTo("POST", "/oauth/token").size(), 2) << "no retries";
}

TEST_F(TokenClientTest, RefreshOutcomeTellsRefusalFromAnUnreachableEndpoint) {
    auto client = tokenClient();
    struct Case {
        Answer answer;
        RefreshOutcome::Kind kind;
    };
    // A 400 or 401 counts as refused even when its body is empty or names no error. A 200 without
    // tokens is unreachable rather than refused, as the server never turned the refresh token
    // down.
    const QList<Case> cases = {
        {Answer::json(400, R"({"error":"invalid_grant"})"), RefreshOutcome::Kind::refused},
        {Answer::json(401, "{}"), RefreshOutcome::Kind::refused},
        {Answer::json(400, ""), RefreshOutcome::Kind::refused},
        {Answer::json(500, R"({"error":"server_error"})"), RefreshOutcome::Kind::unreachable},
        {Answer::json(503, ""), RefreshOutcome::Kind::unreachable},
        {Answer::json(200, "{}"), RefreshOutcome::Kind::unreachable},
        {Answer::json(200, R"({"access_token":"A","refresh_token":"R"})"),
         RefreshOutcome::Kind::renewed},
    };
    for (const Case& c : cases) {
        answerToken(c.answer);
        RefreshOutcome outcome = zuvo::testing::waitFor(client.refreshFunction()("R1"));
        EXPECT_EQ(outcome.kind, c.kind) << c.answer.status << " " << c.answer.body.toStdString();
    }

    // Port 0 lets the system pick a free port; closing the probe then leaves an address where
    // nothing listens, so the connection itself fails and no HTTP status arrives.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QUrl closed(QStringLiteral("https://127.0.0.1:%1/api").arg(probe.serverPort()));
    probe.close();
    auto nowhere = tokenClient(closed);
    RefreshOutcome gone = zuvo::testing::waitFor(nowhere.refreshOutcome("R1"));
    EXPECT_EQ(gone.kind, RefreshOutcome::Kind::unreachable);
}

} // namespace
} // namespace zuvo::api::test
