/*
 * Exercises sign-in, sign-out and the profile calls against a local fake service, with tokens and
 * the device identifier kept in a real sealed file in a temporary directory. Signing in exchanges
 * a one-time code at /oauth/token and writes the resulting pair to the token store, from which the
 * API client takes its bearer token; signing out erases the pair. The fixture can reopen the file
 * with fresh objects, which is how the tests tell what was stored from what was merely held in
 * memory. A repository must be built after a reopen to work with the new objects.
 */
#include "zuvo_api/src/client/oauth_token_client.h"
#include "zuvo_data/src/auth/api_auth_repository.h"
#include "zuvo_data/src/secure/secure_token_store.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

using namespace zuvo;
using core::Result;
namespace zt = zuvo::testing;
using zt::Answer;
using zt::bodyOf;

namespace {

// Given to the token client in the fixture and expected back as "client_id" in the sign-in body.
const QString clientId = QStringLiteral("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60");
const QString appVersion = QStringLiteral("1.0.0+1");

// A token store whose writes fail as the secure store's would.
class FailingTokenStore final : public api::TokenStore {
public:
    // Both reads find nothing, so a repository using this store starts out signed out.
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> readRefreshToken() override { co_return std::nullopt; }

protected:
    QCoro::Task<> storePair(QString, QString) override {
        throw data::SecureStoreError("cannot write the secure store");
        // Never reached, but needed: it makes this function a coroutine, so the exception is kept
        // in the task and appears where the task is awaited, as with a real write. Without it the
        // throw would leave the call itself.
        co_return;
    }
    QCoro::Task<> erasePair() override { co_return; }
};

// Holds the sealed store and the two objects that share it, and builds repositories on demand.
// Tests replace these members to imitate a restart or a failing store.
class AuthRepositoryTest : public zt::FakeServiceTest {
protected:
    // The store must be open before a test body runs, because repository() uses secureTokens_ and
    // identity_ as they are at that moment.
    AuthRepositoryTest() {
        openStore();
        serveTokenEndpoint();
    }

    // The secure store in the temporary home, opened afresh (as after a restart).
    void openStore() {
        // Same path and same key each time, so a second call finds what the first one wrote. All
        // three objects are replaced together; one left behind would still refer to the earlier
        // store.
        store_ = std::make_shared<data::SecureStore>(
            QDir(home_.path()).filePath(QStringLiteral("support/secure-store.bin")),
            std::make_shared<data::FixedKeySource>(QByteArray(32, 's')));
        secureTokens_ = std::make_shared<data::SecureTokenStore>(store_);
        identity_ = std::make_shared<data::DeviceIdentity>(store_);
    }

    // The one-time-code grant accepts the service's configured code only.
    void serveTokenEndpoint() {
        service().script(
            "POST", "/oauth/token", Answer::from([this](const zt::RecordedRequest& r) {
                // Parsing with exceptions off gives a discarded value for malformed text. That is
                // not an object, so such a request ends in the 400 answer below.
                const auto body = api::Json::parse(r.body.toStdString(), nullptr, false);
                // The code is guarded because the service may run this handler on a thread other
                // than the test's.
                std::lock_guard lock(codeMutex_);
                // is_object() must come first, since value() throws on anything that is not an
                // object.
                if (body.is_object() && body.value("grant_type", "") == "otp" &&
                    body.value("code", "") == acceptedCode_) {
                    return Answer::json(
                        200, R"({"token_type":"Bearer","expires_in":"3600",)"
                             R"("access_token":"access-new","refresh_token":"refresh-new"})");
                }
                return Answer::json(400,
                                    R"({"error":"invalid_grant","error_description":"bad code"})");
            }));
    }

    // Changes what the running handler accepts; the endpoint need not be scripted again.
    void setAcceptedCode(std::string code) {
        std::lock_guard lock(codeMutex_);
        acceptedCode_ = std::move(code);
    }

    // Builds a repository over the given token store, or over the sealed one when none is given.
    // The same store goes to the API client and to the repository, so a pair written at sign-in is
    // the one later requests send.
    std::unique_ptr<data::ApiAuthRepository>
    repository(std::shared_ptr<api::TokenStore> tokens = {}) {
        if (!tokens) {
            tokens = secureTokens_;
        }
        auto client = api::ZuvoApiClient::create(
            service().apiBaseUrl(), [] {}, pinning(),
            [](QString) -> QCoro::Task<api::RefreshOutcome> {
                // Refreshing is refused outright, so no test here can gain a new pair behind its
                // back.
                co_return api::RefreshOutcome::refused();
            },
            tokens);
        // The token endpoint lies outside the versioned API path, hence a client of its own on the
        // service's origin.
        auto tokenClient = std::make_shared<api::OAuthTokenClient>(
            api::OAuthTokenClient::createHttpClient(service().origin(), pinning()), clientId);
        return std::make_unique<data::ApiAuthRepository>(
            api::OtpApi(client), api::MeApi(client), api::LogoutApi(client), tokenClient, tokens,
            identity_, domain::ZuvoPlatform::windows, appVersion);
    }

    template <typename T> T wait(QCoro::Task<T> task) {
        return zuvo::testing::waitFor(std::move(task));
    }

    // Declared before the stores so that it is destroyed after them, and the directory outlives
    // the objects working in it.
    QTemporaryDir home_;
    std::shared_ptr<data::SecureStore> store_;
    std::shared_ptr<data::SecureTokenStore> secureTokens_;
    std::shared_ptr<data::DeviceIdentity> identity_;
    std::mutex codeMutex_;
    // The default lets a test sign in with "123456" without setting anything up.
    std::string acceptedCode_ = "123456";
};

TEST_F(AuthRepositoryTest, RequestCodeSendsTheNumberAsGivenWithoutAToken) {
    // With a pair in the store, the missing header below shows that the call leaves the token out,
    // not that there was none to send.
    wait(secureTokens_->write(QStringLiteral("stored-access"), QStringLiteral("stored-refresh")));
    const auto result = run(repository()->requestCode(QStringLiteral(" ۰۹۱۲1234567")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().resendAfter, std::chrono::seconds(60));

    const auto sent = service().requestsTo("POST", "/api/v1/auth/otp/request");
    ASSERT_EQ(sent.size(), 1);
    // The leading blank and the mix of Persian and Latin digits arrive unchanged; tidying the
    // number is not done on this side.
    EXPECT_EQ(bodyOf(sent[0]), (api::Json{{"mobile", " ۰۹۱۲1234567"}}));
    EXPECT_FALSE(sent[0].header("authorization").has_value());
}

// One refusal by status and one reply that has a good status but cannot be decoded, each with its
// own failure type.
TEST_F(AuthRepositoryTest, RequestCodeFailures) {
    auto repo = repository();
    service().script("POST", "/api/v1/auth/otp/request", Answer::json(429, R"({"title":"slow"})"));
    auto limited = run(repo->requestCode(QStringLiteral("09121234567")));
    ASSERT_FALSE(limited.isOk());
    EXPECT_TRUE(limited.failure()->is<core::RateLimited>());

    // The status says success, but the only entry is "expires_in", which is not enough to build
    // the result.
    service().script("POST", "/api/v1/auth/otp/request",
                     Answer::json(202, R"({"data":{"expires_in":120}})"));
    auto undecodable = run(repo->requestCode(QStringLiteral("09121234567")));
    ASSERT_FALSE(undecodable.isOk());
    EXPECT_TRUE(undecodable.failure()->is<core::UnknownFailure>());
}

// Starts with an old pair in the store, so finding the new one at the end shows that sign-in
// replaces what was there.
TEST_F(AuthRepositoryTest, SignInFoldsTheCodeAndStoresThePairThatSurvivesARestart) {
    wait(secureTokens_->write(QStringLiteral("old-access"), QStringLiteral("old-refresh")));
    setAcceptedCode("123456");
    const auto result =
        run(repository()->signIn(QStringLiteral("۱۲۳4٥6"), QStringLiteral("۰۹۱۲1234567")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("POST", "/oauth/token");
    ASSERT_EQ(sent.size(), 1);
    // Asked for after the sign-in, so it must be the identifier that was already sent.
    const QString uid = wait(identity_->ensure());
    // The code is folded but the mobile number keeps its Persian digits.
    EXPECT_EQ(bodyOf(sent[0]), (api::Json{{"grant_type", "otp"},
                                          {"client_id", clientId.toStdString()},
                                          {"mobile", "۰۹۱۲1234567"},
                                          {"code", "123456"},
                                          {"device_uid", uid.toStdString()},
                                          {"platform", "windows"},
                                          {"app_version", "1.0.0+1"}}));

    // Reads the raw file to show that neither token can be found in it as plain text.
    QFile file(store_->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sealed = file.readAll();
    EXPECT_FALSE(sealed.contains("access-new"));
    EXPECT_FALSE(sealed.contains("refresh-new"));

    // New objects have nothing in memory, so what they return has to come from the file.
    openStore();
    EXPECT_EQ(wait(secureTokens_->readAccessToken()), QStringLiteral("access-new"));
    EXPECT_EQ(wait(secureTokens_->readRefreshToken()), QStringLiteral("refresh-new"));
    EXPECT_EQ(wait(identity_->ensure()), uid);
}

// A refused exchange leaves no tokens behind, but the device identifier made for it stays, so the
// next try comes from the same device.
TEST_F(AuthRepositoryTest, AWrongCodeStoresNoTokensAndKeepsTheNewIdentifier) {
    setAcceptedCode("999999");
    const auto result = run(repository()->signIn(QStringLiteral("123456"), QStringLiteral("0912")));
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.failure(), api::OAuthTokenClient::invalidGrantFailure());
    EXPECT_EQ(wait(secureTokens_->readAccessToken()), std::nullopt);
    EXPECT_EQ(wait(secureTokens_->readRefreshToken()), std::nullopt);

    const auto sent = service().requestsTo("POST", "/oauth/token");
    ASSERT_EQ(sent.size(), 1);
    // Reads the entry straight from the store instead of through ensure(), so that the test sees
    // what sign-in itself wrote.
    const auto stored = wait(store_->read(QString::fromLatin1(data::DeviceIdentity::key)));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(bodyOf(sent[0])["device_uid"], stored->toStdString());
}

namespace {
// A key source that cannot be reached now.
class AwayKeySource final : public data::SecureStoreKeySource {
public:
    // Fails when the key is asked for, so the store can be built in the test body and the error
    // arises during sign-in.
    QByteArray key() override {
        throw data::SecureStoreKeyUnavailable(data::SecureStoreKeyUnavailable::secretServiceText(),
                                              "no Secret Service");
    }
};
} // namespace

// Goes through four states of the store in turn: a failing write, a key of the wrong length, a key
// source that does not answer, and another key of the right length. The first three must come back
// as a failure with a fitting text; the last must succeed.
TEST_F(AuthRepositoryTest, SecureStoreFailuresInSignInSayWhatHappened) {
    const QString storeText = data::SecureStoreError("x").message();
    // Writing the pair fails: Err with the store's text, nothing thrown.
    auto result = run(repository(std::make_shared<FailingTokenStore>())
                          ->signIn(QStringLiteral("123456"), QStringLiteral("0912")));
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.failure()->message(), storeText);

    // The store's key cannot be had: no exchange is even tried.
    const auto reopen = [&](QByteArray key) {
        // Opens the same file as the fixture does, but with the key given.
        store_ = std::make_shared<data::SecureStore>(
            QDir(home_.path()).filePath(QStringLiteral("support/secure-store.bin")),
            std::make_shared<data::FixedKeySource>(key));
        identity_ = std::make_shared<data::DeviceIdentity>(store_);
        secureTokens_ = std::make_shared<data::SecureTokenStore>(store_);
    };
    // Writes the file under the fixture's key, so that the later openings meet an existing file.
    wait(identity_->ensure());
    service().clearRequests();
    // 16 bytes, where the fixture's working key has 32.
    reopen(QByteArray(16, 'x'));
    result = run(repository()->signIn(QStringLiteral("123456"), QStringLiteral("0912")));
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.failure()->message(), storeText);
    // A one-time code is spent by an exchange, so a store that cannot be used has to be noticed
    // before the code is sent.
    EXPECT_TRUE(service().requestsTo("POST", "/oauth/token").isEmpty());

    // The key's source does not answer: the learner is told so, not "unexpected error".
    store_ = std::make_shared<data::SecureStore>(
        QDir(home_.path()).filePath(QStringLiteral("support/secure-store.bin")),
        std::make_shared<AwayKeySource>());
    // The exchange needs the device identifier in its body, so a new identity over the unreachable
    // key is enough to stop sign-in before the request.
    identity_ = std::make_shared<data::DeviceIdentity>(store_);
    result = run(repository()->signIn(QStringLiteral("123456"), QStringLiteral("0912")));
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.failure()->message(), data::SecureStoreKeyUnavailable::secretServiceText());
    EXPECT_TRUE(service().requestsTo("POST", "/oauth/token").isEmpty());

    // A store sealed with another key is no store: signing in makes a fresh one.
    reopen(QByteArray(32, 'x'));
    // The code is accepted again and the pair is written under the new key.
    result = run(repository()->signIn(QStringLiteral("123456"), QStringLiteral("0912")));
    EXPECT_TRUE(result.isOk());
    EXPECT_TRUE(wait(secureTokens_->readAccessToken()).has_value());
}

// Four sign-outs: a normal one, one with an odd answer, one answered with an empty list and one
// with the service gone. The result reports how the call went, but the local pair is erased in
// each case.
TEST_F(AuthRepositoryTest, SignOutClearsTheTokensWhateverTheServiceSays) {
    const QString uid = wait(identity_->ensure());
    auto repo = repository();

    wait(secureTokens_->write(QStringLiteral("A"), QStringLiteral("R")));
    auto ok = run(repo->signOut());
    EXPECT_TRUE(ok.isOk()) << ok.toString().toStdString();
    const auto sent = service().requestsTo("POST", "/api/v1/auth/logout");
    ASSERT_EQ(sent.size(), 1);
    // The pair is erased only after the request, which still needs the token to say whose session
    // ends.
    EXPECT_EQ(sent[0].header("authorization"), "Bearer A");
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_EQ(wait(secureTokens_->readAccessToken()), std::nullopt);

    // An answer that is not the empty list fails to decode; the tokens go all the same.
    wait(secureTokens_->write(QStringLiteral("A"), QStringLiteral("R")));
    service().script("POST", "/api/v1/auth/logout", Answer::json(200, R"({"ok":true})"));
    auto odd = run(repo->signOut());
    ASSERT_FALSE(odd.isOk());
    EXPECT_TRUE(odd.failure()->is<core::UnknownFailure>());
    EXPECT_EQ(wait(secureTokens_->readRefreshToken()), std::nullopt);

    // No pair is written before this one, so it also covers signing out with nothing stored.
    service().script("POST", "/api/v1/auth/logout", Answer::json(200, "[]"));
    EXPECT_TRUE(run(repo->signOut()).isOk());

    // The service cannot be reached at all.
    wait(secureTokens_->write(QStringLiteral("A"), QStringLiteral("R")));
    // Has to be the last case, as nothing can be answered afterwards.
    service().stop();
    auto offline = run(repo->signOut());
    ASSERT_FALSE(offline.isOk());
    EXPECT_TRUE(offline.failure()->is<core::NoConnectivity>()) << offline.toString().toStdString();
    EXPECT_EQ(wait(secureTokens_->readAccessToken()), std::nullopt);
    EXPECT_EQ(wait(secureTokens_->readRefreshToken()), std::nullopt);
    // Signing out forgets the learner but not the device; the identifier is the one from the start
    // of the test.
    EXPECT_EQ(wait(identity_->ensure()), uid);
}

// Maps a full record first, then one with nulls and doubtful dates, then an empty body.
TEST_F(AuthRepositoryTest, MeMapsTheUserRecord) {
    wait(secureTokens_->write(QStringLiteral("A"), QStringLiteral("R")));
    auto repo = repository();
    const auto result = run(repo->me());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& p = result.value();
    EXPECT_EQ(p.id, QStringLiteral("42"));
    EXPECT_EQ(p.mobile, QStringLiteral("09121234567"));
    EXPECT_TRUE(p.profileCompleted);
    ASSERT_TRUE(p.memberSince.has_value());
    EXPECT_EQ(*p.memberSince, QDateTime(QDate(2024, 3, 20), QTime(8, 30), Qt::UTC));
    EXPECT_EQ(p.name, QStringLiteral("سارا احمدی"));
    EXPECT_EQ(p.email, QStringLiteral("sara@example.com"));
    EXPECT_EQ(p.cityId, 12);
    EXPECT_EQ(p.tier, QStringLiteral("gold"));
    EXPECT_EQ(p.preferredPalette, QStringLiteral("emerald"));
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me")[0].header("authorization"), "Bearer A");

    // A missing, empty or unreadable date gives none; nullable fields stay absent.
    for (const char* since : {"null", R"("")", R"("last spring")"}) {
        // Each value is a piece of JSON pasted into the reply. The id is written as 7.0 on
        // purpose: it has to become the text "7", without a fraction.
        service().script(
            "GET", "/api/v1/me",
            Answer::json(200, QByteArray(R"({"data":{"id":7.0,"mobile":"0912","name":null,)"
                                         R"("email":null,"city_id":null,"tier":"free",)"
                                         R"("preferred_palette":"neon","member_since":)") +
                                  since + R"(,"roles":[],"profile_completed":false}})"));
        const auto other = run(repo->me());
        ASSERT_TRUE(other.isOk()) << since;
        EXPECT_EQ(other.value().id, QStringLiteral("7"));
        EXPECT_FALSE(other.value().memberSince.has_value()) << since;
        EXPECT_FALSE(other.value().name.has_value());
        EXPECT_FALSE(other.value().cityId.has_value());
        // A palette name unknown to the app is kept when read, while updateProfile does not send
        // it.
        EXPECT_EQ(other.value().preferredPalette, QStringLiteral("neon"));
    }

    // An absent user record is a failure, not a profile with empty fields.
    service().script("GET", "/api/v1/me", Answer::json(200, ""));
    const auto empty = run(repo->me());
    ASSERT_FALSE(empty.isOk());
    EXPECT_TRUE(empty.failure()->is<core::UnknownFailure>());
}

// Fields that are not set stay out of the body. A palette goes out only if it is a known name in
// the exact spelling, so "Emerald" and "neon" are dropped, and the request is then sent with an
// empty object rather than withheld.
TEST_F(AuthRepositoryTest, UpdateProfileSendsOnlyWhatIsGiven) {
    auto repo = repository();
    struct Case {
        data::ProfileUpdate update;
        api::Json body;
    };
    // An empty e-mail is a value that was given and is sent as "", unlike an e-mail left unset.
    const Case cases[] = {
        {{.preferredPalette = QStringLiteral("emerald")}, {{"preferred_palette", "emerald"}}},
        {{.preferredPalette = QStringLiteral("Emerald")}, api::Json::object()},
        {{.preferredPalette = QStringLiteral("neon")}, api::Json::object()},
        {{}, api::Json::object()},
        {{.email = QString()}, {{"email", ""}}},
        {{.cityId = 12}, {{"city_id", 12}}},
        {{.name = QStringLiteral("سارا"),
          .email = QStringLiteral("s@example.com"),
          .cityId = 3,
          .preferredPalette = QStringLiteral("crimson")},
         {{"name", "سارا"},
          {"email", "s@example.com"},
          {"city_id", 3},
          {"preferred_palette", "crimson"}}},
    };
    for (const auto& c : cases) {
        service().clearRequests();
        const auto result = run(repo->updateProfile(c.update));
        ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
        // The profile comes from the service's reply: the first row asks for "emerald" and still
        // gets the "crimson" of the fixture.
        EXPECT_EQ(result.value().preferredPalette, QStringLiteral("crimson"));
        const auto sent = service().requestsTo("PATCH", "/api/v1/me");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(bodyOf(sent[0]), c.body) << sent[0].body.toStdString();
    }

    service().script("PATCH", "/api/v1/me",
                     Answer::json(422, R"({"title":"invalid","errors":{"email":["bad"]}})"));
    const auto refused = run(repo->updateProfile({.email = QStringLiteral("bad")}));
    ASSERT_FALSE(refused.isOk());
    EXPECT_TRUE(refused.failure()->is<core::ValidationFailure>());
}

// Calls the logout API without the repository, to see the decoded reply itself. The repository
// only tells success from failure and would hide the difference between no body and an empty list.
TEST_F(AuthRepositoryTest, LogoutAnswersDecodeAsAnEmptyListOnly) {
    wait(secureTokens_->write(QStringLiteral("A"), QStringLiteral("R")));
    auto client = api::ZuvoApiClient::create(
        service().apiBaseUrl(), [] {}, pinning(),
        [](QString) -> QCoro::Task<api::RefreshOutcome> {
            co_return api::RefreshOutcome::refused();
        },
        secureTokens_);
    api::LogoutApi logout(client);

    auto none = zuvo::testing::waitFor(logout.call(api::LogoutApi::authLogout));
    // No body gives no value, whereas the "[]" below gives a value that is an empty list.
    EXPECT_FALSE(none.data.has_value());

    service().script("POST", "/api/v1/auth/logout", Answer::json(200, "[]"));
    auto empty = zuvo::testing::waitFor(logout.call(api::LogoutApi::authLogout));
    ASSERT_TRUE(empty.data.has_value());
    EXPECT_TRUE(empty.data->isEmpty());

    // An object and a list with one element are both refused, so it is not enough for the answer
    // to be a list.
    for (const char* body : {R"({"ok":true})", "[1]"}) {
        service().script("POST", "/api/v1/auth/logout", Answer::json(200, body));
        try {
            zuvo::testing::waitFor(logout.call(api::LogoutApi::authLogout));
            // Reached only if the call did not throw; without it a body that decoded would pass
            // unnoticed.
            ADD_FAILURE() << body << " decoded";
        } catch (const api::TransportError& e) {
            // This kind is what sign-out with the same odd answer reports as an UnknownFailure. An
            // exception of another type is not caught here and fails the test.
            EXPECT_EQ(e.kind(), api::TransportErrorKind::unknown) << body;
        }
    }
}

} // namespace
