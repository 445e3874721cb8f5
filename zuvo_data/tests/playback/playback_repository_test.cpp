/*
 * Tests the playback repository over a real secure store in a temporary folder and a scripted
 * service. Opening a lesson sends a stored device identifier and turns the grant into a session;
 * beat() then needs that session, because its id forms the heartbeat path and its token goes into
 * the body. The two calls differ in how they prove who is asking: opening uses the learner's
 * bearer token, a heartbeat the session's token alone. The remaining tests break one part of a
 * reply at a time, or refuse the call, and check which failure comes out.
 */
#include "zuvo_data/src/playback/api_playback_repository.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

#include <QTemporaryDir>

using namespace zuvo;
using namespace zuvo::learntest;
using namespace std::chrono_literals;
using zt::Answer;

namespace {

class PlaybackRepositoryTest : public LearnRepositoryTest {
protected:
    // Built from the bottom up: the identity reads and writes the store, and the repository holds
    // the identity. The fixed 32-byte key spares the test from relying on a key kept by the
    // machine. Platform and version are passed in, so the bodies expected below do not depend on
    // where the test runs.
    PlaybackRepositoryTest() {
        store_ = std::make_shared<data::SecureStore>(
            QDir(home_.path()).filePath(QStringLiteral("support/secure-store.bin")),
            std::make_shared<data::FixedKeySource>(QByteArray(32, 'k')));
        identity_ = std::make_shared<data::DeviceIdentity>(store_);
        repo_ = std::make_unique<data::ApiPlaybackRepository>(
            api::PlaybackApi(apiClient()), api::PlaybackHeartbeatApi(apiClient()), identity_,
            domain::ZuvoPlatform::windows, QStringLiteral("1.0.0+1"));
    }

    data::PlaybackRepository& port() { return *repo_; }

    // Opens lesson 101 for tests that need a session first. ASSERT cannot be used in a function
    // that returns a value, so a failed open is recorded with EXPECT and an empty session
    // returned, which avoids reading the value of an error.
    domain::PlaybackSession session() {
        auto opened = run(port().open(101));
        EXPECT_TRUE(opened.isOk()) << opened.toString().toStdString();
        return opened.isOk() ? opened.value() : domain::PlaybackSession{};
    }

    // Declared first and therefore destroyed last: the folder is removed after the store and the
    // repository that use it are gone.
    QTemporaryDir home_;
    std::shared_ptr<data::SecureStore> store_;
    std::shared_ptr<data::DeviceIdentity> identity_;
    std::unique_ptr<data::ApiPlaybackRepository> repo_;
};

TEST_F(PlaybackRepositoryTest, OpenSendsOneDeviceIdentifierThePlatformAndTheVersion) {
    // Nothing may be stored before the first open, which shows that the identifier read afterwards
    // was created by opening.
    ASSERT_FALSE(zuvo::testing::waitFor(store_->read(QStringLiteral("zuvo.device_uid"))));
    const auto s = session();
    const auto made = zuvo::testing::waitFor(store_->read(QStringLiteral("zuvo.device_uid")));
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->size(), 36);

    // A second lesson must reuse the stored identifier. A new one per open would make one device
    // look like several to the service.
    EXPECT_TRUE(run(port().open(102)).isOk());
    const auto first = service().requestsTo("POST", "/api/v1/lessons/101/playback");
    const auto second = service().requestsTo("POST", "/api/v1/lessons/102/playback");
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    const auto expected = api::Json{
        {"device_uid", made->toStdString()}, {"platform", "windows"}, {"app_version", "1.0.0+1"}};
    // The whole body is compared, so an additional key would fail the test as well as a wrong
    // value.
    EXPECT_EQ(bodyOf(first[0]), expected);
    EXPECT_EQ(bodyOf(second[0]), expected);
    EXPECT_EQ(first[0].header("authorization"), "Bearer T1");
}

TEST_F(PlaybackRepositoryTest, TheGrantBecomesASession) {
    const auto s = session();
    EXPECT_EQ(s.sessionId, "ps-demo-1");
    EXPECT_EQ(s.lessonId, 101);
    EXPECT_EQ(s.token, "pt-demo-1");
    EXPECT_EQ(s.masterUrl, QUrl(QStringLiteral("https://cdn.example.invalid/hls/101/master.m3u8")));
    EXPECT_EQ(s.heartbeatInterval, 30s);
    EXPECT_EQ(s.renditions, (QList<int>{1080, 720, 480}));
    ASSERT_TRUE(s.watermark.has_value());
    EXPECT_EQ(s.watermark->text, "0912***4567");
    EXPECT_DOUBLE_EQ(s.watermark->opacity, 0.35);
    EXPECT_EQ(s.watermark->period, 45s);
    EXPECT_EQ(s.policy.maxHeight, 1080);

    // The edit starts from the usual grant and empties what may be empty. A null watermark or
    // height limit becomes an empty optional, no renditions is a valid list, and the interval
    // follows the reply instead of staying at 30 seconds.
    scriptEdited("POST", "/api/v1/lessons/101/playback", 201, [](api::Json& b) {
        b["data"]["watermark"] = nullptr;
        b["data"]["policy"]["max_height"] = nullptr;
        b["data"]["renditions"] = api::Json::array();
        b["data"]["heartbeat_seconds"] = 15;
    });
    const auto bare = session();
    EXPECT_FALSE(bare.watermark.has_value());
    EXPECT_FALSE(bare.policy.maxHeight.has_value());
    EXPECT_TRUE(bare.renditions.isEmpty());
    EXPECT_EQ(bare.heartbeatInterval, 15s);
}

// Each edit spoils one field of an otherwise good grant. The session is refused as a whole rather
// than built with a gap, such as a watermark that has no period.
TEST_F(PlaybackRepositoryTest, GrantsThatCannotBecomeASessionFailAsUnknown) {
    const struct {
        const char* name;
        std::function<void(api::Json&)> edit;
    } cases[] = {
        {"expires_at not a date", [](api::Json& d) { d["expires_at"] = "tomorrow"; }},
        {"master_url not a link", [](api::Json& d) { d["master_url"] = "http://[broken"; }},
        {"rendition not a number", [](api::Json& d) { d["renditions"][1] = "720p"; }},
        {"watermark without period", [](api::Json& d) { d["watermark"].erase("period_seconds"); }},
    };
    for (const auto& c : cases) {
        scriptEdited("POST", "/api/v1/lessons/101/playback", 201,
                     [&c](api::Json& b) { c.edit(b["data"]); });
        const auto result = run(port().open(101));
        expectUnknown(result, c.name);
        // The check above has already reported an unexpected success; this guard keeps the next
        // line from reading a failure that does not exist.
        if (result.isErr()) {
            EXPECT_FALSE(result.failure()->trace().has_value()) << c.name;
        }
    }
}

TEST_F(PlaybackRepositoryTest, RefusedSessionsArriveAsTheirFailures) {
    // The error code decides here: 409 with "device_limit_reached" becomes its own failure type,
    // so a caller can tell it from the plain 403 below.
    service().script("POST", "/api/v1/lessons/101/playback",
                     Answer::problem(409, "device_limit_reached", "too many devices"));
    auto result = run(port().open(101));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::DeviceRefused>());

    service().script("POST", "/api/v1/lessons/101/playback", Answer::problem(403, "forbidden"));
    result = run(port().open(101));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::Forbidden>());
}

TEST_F(PlaybackRepositoryTest, BeatSendsWholeSecondsAndTheTokenWithoutTheBearer) {
    const auto s = session();
    // Both durations are cut to whole seconds, not rounded: 59900 ms gives 59 and 500 ms gives 0,
    // where rounding would report 60 and 1.
    const auto result = run(port().beat(s, 59900ms, 500ms));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("POST", "/api/v1/playback/ps-demo-1/heartbeat");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0].header("authorization").has_value());
    EXPECT_EQ(bodyOf(sent[0]),
              api::Json::parse(R"({"position_seconds":59,)"
                               R"("watched_delta_seconds":0,"token":"pt-demo-1"})"));

    const auto& beat = result.value();
    EXPECT_EQ(beat.expiresAt, QDateTime(QDate(2026, 12, 19), QTime(0, 4), Qt::UTC));
    EXPECT_EQ(beat.interval, 30s);
    EXPECT_FALSE(beat.lessonCompleted);
    EXPECT_EQ(beat.courseProgressPct, 36);
}

TEST_F(PlaybackRepositoryTest, HeartbeatAnswersAndRefusals) {
    auto s = session();
    // The slash in the id would add a path segment if sent as it is. The service is scripted with
    // the decoded path, so the raw path further down is what proves the escaping.
    s.sessionId = QStringLiteral("ps/other");
    service().script("POST", "/api/v1/playback/ps/other/heartbeat",
                     Answer::json(200, R"({"data":{"expires_at":"2026-12-19T03:34:00+03:30",)"
                                       R"("heartbeat_seconds":60,"lesson_completed":true,)"
                                       R"("course_progress_pct":null}})"));
    auto result = run(port().beat(s, 0ms, 0ms));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requests().last().rawPath, "/api/v1/playback/ps%2Fother/heartbeat");
    EXPECT_EQ(result.value().interval, 60s);
    EXPECT_TRUE(result.value().lessonCompleted);
    EXPECT_FALSE(result.value().courseProgressPct.has_value());
    // The reply gives 03:34 at an offset of +03:30; three and a half hours less is 00:04 UTC.
    // Ignoring the offset would move the expiry by that much.
    EXPECT_EQ(result.value().expiresAt.toUTC(),
              QDateTime(QDate(2026, 12, 19), QTime(0, 4), Qt::UTC));

    service().script("POST", "/api/v1/playback/ps/other/heartbeat",
                     Answer::json(200, R"({"data":{"expires_at":"soon","heartbeat_seconds":60,)"
                                       R"("lesson_completed":true,"course_progress_pct":1}})"));
    // The progress and the completion flag are fine, but a heartbeat without a readable expiry is
    // refused whole.
    expectUnknown(run(port().beat(s, 0ms, 0ms)), "expires_at not a date");

    service().script("POST", "/api/v1/playback/ps/other/heartbeat",
                     Answer::problem(401, "playback_session_invalid", "revoked"));
    // A 401 on a heartbeat concerns the playback session, so it must arrive as a revoked playback
    // and not as a lost login.
    result = run(port().beat(s, 10s, 10s));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::PlaybackRevoked>());
    // The heartbeat is not the learner's request: no refresh of the learner's tokens.
    EXPECT_EQ(refreshCalls, 0);
}

} // namespace
