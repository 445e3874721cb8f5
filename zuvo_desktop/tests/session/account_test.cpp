/*
 * Checks what loading an account and signing out do to local state: session, tokens, connectivity
 * flag, download folder, queued mutations and stored owner. A test scripts the fake service,
 * builds a provider container, then runs the account load or the sign-out and waits for it to
 * finish before looking at results. Scripting the same route again between loads changes what the
 * next load sees, while the container keeps its state. The sign-out tests restore the session and
 * load the account first, because they take the account's folder from downloadRootProvider and
 * dereference it.
 */
#include "desktop_fixture.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/secure/secure_token_store.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_testing/support/small_disk.h"

#include <QDir>
#include <QFile>

using namespace zuvo::desktop;
using zuvo::testing::Answer;
using zuvo::testing::FakeService;
using zuvo::testing::InMemoryTokenStore;

namespace {

// Keeps just the event names, in order of arrival, so a test can compare the whole list and notice
// a repeated event as well as a missing one.
class RecordingSink final : public zuvo::core::TelemetrySink {
public:
    void record(zuvo::core::TelemetryEvent event) override { names << event.name; }
    QStringList names;
};

// The shipped profile with another id and completion flag.
QByteArray profileJson(int id, bool completed) {
    QFile file(QStringLiteral(ZUVO_TESTING_FIXTURES_DIR) + "/GET/api/v1/me.json");
    file.open(QIODevice::ReadOnly);
    auto fixture = nlohmann::ordered_json::parse(file.readAll().toStdString());
    // A reference, so the two edits below land in the fixture itself. The file wraps the response
    // under "body", and that inner part alone is returned.
    auto& data = fixture["body"]["data"];
    data["id"] = id;
    data["profile_completed"] = completed;
    return QByteArray::fromStdString(fixture["body"].dump());
}

class Account : public zuvo::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    }
    // Blocks until the load has ended, so expectations placed after it see the final state. The
    // flag is handed on to the load and decides whether a new account's sign-up is reported.
    void loadAccount(bool report = false) {
        zuvo::testing::waitFor(container->read(loadAccountProvider)(report));
    }
    QString support() const { return dir.filePath("support"); }
    // Counts in the table itself instead of asking the queue. COUNT(*) yields one row even for an
    // empty table, so first() has something to read.
    int pendingRows() {
        auto rows = zuvo::testing::waitFor(
            container->read(zuvoDatabaseProvider)->query("SELECT COUNT(*) FROM pending_mutations"));
        return int(rows.first().integer(0));
    }

    // Built by each test after its overrides and stores are ready. As a member of the derived
    // fixture it is destroyed before the members of the base.
    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

} // namespace

TEST_F(Account, ARefusedRefreshExpiresTheSessionOnce) {
    // The profile request gets 401 and the refresh that follows gets invalid_grant, so the session
    // cannot be renewed: one expiry is counted, and token and profile are gone.
    service().script("GET", "/api/v1/me", Answer::problem(401, "unauthenticated"));
    service().script("POST", "/oauth/token", Answer::json(400, R"({"error":"invalid_grant"})"));
    container = makeContainer();
    loadAccount();
    EXPECT_EQ(container->read(sessionControllerProvider)->expiryCount(), 1);
    EXPECT_FALSE(tokens_->accessToken().has_value());
    EXPECT_FALSE(container->read(profileProvider)->state().has_value());
}

TEST_F(Account, OfflineOnceForTwoFailuresAndAServerErrorIsOnlineAgain) {
    // Saved before the service is destroyed, because its replacement must listen on the same port
    // for the existing container to reach it.
    const auto port = service().port();
    container = makeContainer();
    service_.reset();
    auto connectivity = container->read(connectivityProvider);
    int changes = 0;
    // Counts changes of the flag, not failed requests: two failed loads in a row must leave the
    // count at 1.
    QObject::connect(connectivity.get(), &zuvo::api::ConnectivityState::offlineChanged,
                     [&] { ++changes; });
    loadAccount();
    loadAccount();
    EXPECT_TRUE(connectivity->offline());
    EXPECT_EQ(changes, 1);

    service_ = std::make_unique<FakeService>(zuvo::testing::TestCertificate::shared(), port);
    // A 500 is still an answer from the service, so it ends the offline state even though the load
    // itself fails.
    service().script("GET", "/api/v1/me", Answer::json(500, "{}"));
    loadAccount();
    EXPECT_FALSE(connectivity->offline());
}

TEST_F(Account, TheProfileNamesTheDownloadFolderOnlyWithAPlainIdentifier) {
    container = makeContainer();
    loadAccount();
    EXPECT_EQ(container->read(downloadRootProvider),
              QDir(support()).filePath("offline/account-42"));

    // The identifier becomes part of a folder name, so a separator, dot or space refuses it, as
    // does an empty one. "a/b", for example, would otherwise name a folder nested inside
    // "account-a".
    for (const char* id : {"a/b", "a.b", "a b", ""}) {
        EXPECT_FALSE(desktopDownloadRoot(support(), QString(id)).has_value()) << id;
    }
    // Letters of both cases, digits, underscore and hyphen pass, and reach the folder name
    // unchanged.
    EXPECT_EQ(desktopDownloadRoot(support(), QString("Ab_9-x")),
              QDir(support()).filePath("offline/account-Ab_9-x"));
    EXPECT_FALSE(desktopDownloadRoot(std::nullopt, QString("42")).has_value());
}

TEST_F(Account, AnIncompleteNewAccountIsReportedOnceAndAFailedLoadCountsAsComplete) {
    service().script("GET", "/api/v1/me", Answer::json(200, profileJson(42, false)));
    container = makeContainer();
    auto sink = std::make_shared<RecordingSink>();
    hub->setSink(sink);
    // The first load asks for a report and the second does not, so the list holds one name
    // although both see an incomplete profile.
    loadAccount(true);
    loadAccount(false);
    EXPECT_EQ(sink->names, QStringList{"auth.signup.completed"});
    EXPECT_EQ(container->read(sessionControllerProvider)->profileComplete(), false);

    // The earlier load left the completion flag false. A failed one turns it to true and drops the
    // profile, so the flag alone does not prove that a profile is present.
    service().script("GET", "/api/v1/me", Answer::json(500, "{}"));
    loadAccount(true);
    EXPECT_EQ(container->read(sessionControllerProvider)->profileComplete(), true);
    EXPECT_FALSE(container->read(profileProvider)->state().has_value());
}

TEST_F(Account, AnotherLearnersProfileFirstErasesThePreviousOwnersData) {
    container = makeContainer();
    loadAccount(); // owner 42
    const QString folder = QDir(support()).filePath("offline/account-42");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The temporary file object creates an empty file and closes it at the end of the statement.
    QFile(folder + "/segment.ts").open(QIODevice::WriteOnly);
    zuvo::testing::waitFor(container->read(mutationQueueProvider)
                               ->enqueue({{"position_seconds", 5}}, "/v1/lessons/1/progress"));
    // Proves that the row exists, so that the zero expected after the change of owner means an
    // erasure and not an enqueue that never happened.
    ASSERT_EQ(pendingRows(), 1);

    loadAccount(); // the same owner keeps everything
    EXPECT_EQ(pendingRows(), 1);

    service().script("GET", "/api/v1/me", Answer::json(200, profileJson(43, true)));
    loadAccount();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_EQ(store->getString(accountOwnerKey), QString("43"));
}

TEST_F(Account, SignOutErasesTheAccountAndEndsTheSession) {
    // The watermark memory is the test's own prefs object, so what the sign-out clears can be read
    // back directly below.
    container =
        makeContainer({zuvo::feature::learn::watermarkMemoryProvider.overrideWithValue(prefs)});
    auto session = container->read(sessionControllerProvider);
    zuvo::testing::waitFor(session->restore());
    loadAccount();
    // Read before the sign-out, after which the provider can no longer be relied on to name this
    // folder.
    const QString folder = *container->read(downloadRootProvider);
    ASSERT_TRUE(QDir().mkpath(folder));
    zuvo::testing::waitFor(prefs->rememberWatermark({"w", 0.5, std::chrono::seconds(9)}));
    zuvo::testing::waitFor(container->read(mutationQueueProvider)->enqueue({{"a", 1}}, "/v1/x"));

    zuvo::testing::waitFor(container->read(signOutEverywhereProvider)());
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/auth/logout").size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_FALSE(prefs->lastWatermark().has_value());
    EXPECT_FALSE(store->getString(accountOwnerKey).has_value());
    EXPECT_FALSE(container->read(profileProvider)->state().has_value());
    EXPECT_FALSE(session->isSignedIn());
    EXPECT_FALSE(tokens_->accessToken().has_value());
}

// A database the program cannot use (a folder where its file should be, or one from a newer
// program) fails the copies' removal and the wipe, yet every other step runs: the account's
// folder, its ownership and its watermark go, the session ends, and the learner is told that
// the account's data stayed.
TEST_F(Account, AnUnusableDatabaseStillLetsEverySignOutStepRun) {
    // Each case spoils the database path before a container opens it. The name labels failures and
    // also supplies a letter for the file name.
    const struct {
        const char* name;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"a folder in its place", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a newer schema",
         [](const QString& path) {
             zuvo::data::ZuvoDatabase db(path);
             zuvo::testing::waitFor(db.execute("PRAGMA user_version = 99"));
             // Waits for the close, so the file is released with its version set before the
             // container opens it.
             zuvo::testing::waitFor(db.close());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third character keeps the files apart: 'f' gives spoilt-f.sqlite and 'n' gives
        // spoilt-n.sqlite. A new case needs a different letter there.
        const QString dbPath = dir.filePath(QString("spoilt-%1.sqlite").arg(c.name[2]));
        c.spoil(dbPath);
        // The previous case's sign-out emptied its token store, so each round starts with a fresh
        // one.
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
        container = makeContainer(
            {databasePathProvider.overrideWithValue(dbPath),
             zuvo::feature::learn::watermarkMemoryProvider.overrideWithValue(prefs),
             zuvo::feature::learn::offlineDownloadsProvider.overrideWith(
                 [](zuvo::state::Ref& ref) { return ref.watch(offlineDownloadsImplProvider); })});
        auto session = container->read(sessionControllerProvider);
        zuvo::testing::waitFor(session->restore());
        loadAccount();
        const QString folder = *container->read(downloadRootProvider);
        ASSERT_TRUE(QDir().mkpath(folder + "/102"));
        QFile(folder + "/102/seg-0.ts").open(QIODevice::WriteOnly);
        zuvo::testing::waitFor(prefs->rememberWatermark({"w", 0.5, std::chrono::seconds(9)}));
        ASSERT_EQ(store->getString(accountOwnerKey), QString("42"));

        // Caught by hand because the exception's details are checked, not just its type. Reaching
        // the line after the wait means nothing was thrown, which is a failure here.
        try {
            zuvo::testing::waitFor(container->read(signOutEverywhereProvider)());
            ADD_FAILURE() << "the sign-out said it erased everything";
        } catch (const SignOutIncomplete& e) {
            EXPECT_FALSE(e.tokensLeft());
            // The copies count as gone because their folder was removed, even though the database
            // failed; the data flag alone is set.
            EXPECT_FALSE(e.copiesLeft());
            EXPECT_TRUE(e.dataLeft());
            EXPECT_EQ(
                e.message(),
                QString("از حساب خارج شدید، اما داده‌های حساب از "
                        "این "
                        "دستگاه "
                        "پاک نشد."));
        }
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_FALSE(store->getString(accountOwnerKey).has_value());
        EXPECT_FALSE(prefs->lastWatermark().has_value());
        EXPECT_FALSE(container->read(profileProvider)->state().has_value());
        EXPECT_FALSE(session->isSignedIn());
        EXPECT_FALSE(tokens_->accessToken().has_value());
        // Ends this case's container before the next one is built; plain reassignment would keep
        // the old one alive until the new one existed.
        container.reset();
    }
}

// With the secure store on a full disk (a real small tmpfs) the sign-out still clears the
// stored tokens, in place, keeping the device identifier, and goes on to remove the account's
// copies.
TEST_F(Account, AFullDiskStillSignsOutAndRemovesTheCopies) {
    zuvo::testing::SmallDisk disk(256 * 1024);
    // Skips with the reason when the small disk cannot be mounted, as the test has no meaning
    // without it.
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    auto secure = std::make_shared<zuvo::data::SecureStore>(
        disk.path("secure-store.bin"),
        std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
    auto secureTokens = std::make_shared<zuvo::data::SecureTokenStore>(secure);
    zuvo::testing::waitFor(secureTokens->write("T", "R"));
    const QString uid = zuvo::testing::waitFor(zuvo::data::DeviceIdentity(secure).ensure());
    // Both overrides lead to the same secure store, so the tokens and the device identifier share
    // one file.
    container = makeContainer({secureStoreProvider.overrideWithValue(secure),
                               tokenStoreProvider.overrideWithValue(
                                   std::shared_ptr<zuvo::api::TokenStore>(secureTokens))});
    auto session = container->read(sessionControllerProvider);
    zuvo::testing::waitFor(session->restore());
    ASSERT_TRUE(session->isSignedIn());
    loadAccount();
    const QString folder = *container->read(downloadRootProvider);
    ASSERT_TRUE(QDir().mkpath(folder + "/102"));
    {
        QFile segment(folder + "/102/seg-0.ts");
        ASSERT_TRUE(segment.open(QIODevice::WriteOnly));
        segment.write(QByteArray(8192, 's'));
    }

    // Filled only now, since writing the tokens and the identifier above needed free space.
    disk.fill();
    EXPECT_NO_THROW(zuvo::testing::waitFor(container->read(signOutEverywhereProvider)()));
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/auth/logout").size(), 1);
    EXPECT_FALSE(session->isSignedIn());
    EXPECT_FALSE(QFileInfo::exists(folder));
    disk.release();
    // A second store with the same key reads the file afresh, so the checks show what reached the
    // disk and not what the first object holds in memory.
    auto reopened = std::make_shared<zuvo::data::SecureStore>(
        disk.path("secure-store.bin"),
        std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
    EXPECT_EQ(zuvo::testing::waitFor(zuvo::data::SecureTokenStore(reopened).readAccessToken()),
              std::nullopt);
    EXPECT_EQ(zuvo::testing::waitFor(zuvo::data::SecureTokenStore(reopened).readRefreshToken()),
              std::nullopt);
    EXPECT_EQ(zuvo::testing::waitFor(zuvo::data::DeviceIdentity(reopened).ensure()), uid);
}
