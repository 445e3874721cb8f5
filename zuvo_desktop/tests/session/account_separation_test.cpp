#include "zuvo_desktop/src/session/desktop_session_host.h"

#include "desktop_fixture.h"
#include "zuvo_data/src/queue/mutation_drainer.h"
#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/telemetry/event_buffer.h"
#include "zuvo_data/src/telemetry/event_drainer.h"

#include <QDir>
#include <QFile>

using namespace zuvo::desktop;
using zuvo::testing::Answer;
using zuvo::testing::InMemoryTokenStore;

namespace {

class StillNavigation final : public Navigation {
public:
    QString location() const override { return current; }
    void go(const QString& location) override {
        current = location;
        emit locationChanged();
    }
    QString current = "/dashboard";
};

QByteArray profileJson(int id) {
    QFile file(QStringLiteral(ZUVO_TESTING_FIXTURES_DIR) + "/GET/api/v1/me.json");
    file.open(QIODevice::ReadOnly);
    auto fixture = nlohmann::ordered_json::parse(file.readAll().toStdString());
    fixture["body"]["data"]["id"] = id;
    return QByteArray::fromStdString(fixture["body"].dump());
}

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// The real session host and account load over the local service.
class AccountSeparation : public zuvo::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        tokens_ = std::make_shared<InMemoryTokenStore>(QString("T"), QString("R"));
    }
    void startHost() {
        container = makeContainer({routerProvider.overrideWithValue(navigation)});
        host = std::make_unique<DesktopSessionHost>(*container);
        host->start();
        ASSERT_TRUE(spinUntil([this] { return host->isRoutable(); }));
    }
    SessionController& session() { return *container->read(sessionControllerProvider); }
    std::optional<QString> profileId() {
        const auto& p = container->read(profileProvider)->state();
        return p ? std::optional(p->id) : std::nullopt;
    }
    QString offline(const QString& name) const {
        return QDir(dir.filePath("support/offline")).filePath(name);
    }
    int pendingRows() {
        auto rows = zuvo::testing::waitFor(
            container->read(zuvoDatabaseProvider)->query("SELECT COUNT(*) FROM pending_mutations"));
        return int(rows.first().integer(0));
    }

    std::shared_ptr<StillNavigation> navigation = std::make_shared<StillNavigation>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::unique_ptr<DesktopSessionHost> host;
};

} // namespace

// A's session expires and B signs in: until B's account has loaded (and erased A's data),
// nothing of A's is listed, and neither A's queued progress nor A's buffered telemetry is
// ever sent with B's token.
TEST_F(AccountSeparation, AnExpiredAccountsDataIsNeitherShownNorSentUnderTheNext) {
    startHost();
    ASSERT_TRUE(spinUntil([this] { return profileId() == QString("42"); }));
    EXPECT_EQ(container->read(downloadRootProvider), offline("account-42"));
    touch(offline("account-42/102/seg-0.ts"));
    zuvo::testing::waitFor(container->read(mutationQueueProvider)
                               ->enqueue({{"position_seconds", 5}}, "/v1/lessons/102/progress"));
    zuvo::testing::waitFor(container->read(eventBufferProvider)
                               ->add({"01JA0000000000000000000042",
                                      "lesson.completed",
                                      {{"lesson_id", 102}},
                                      QDateTime::currentDateTimeUtc(),
                                      zuvo::core::TelemetryCategory::operational},
                                     "S"));

    session().expired();
    EXPECT_FALSE(container->read(downloadRootProvider).has_value());

    Answer slowProfile = Answer::json(200, profileJson(43));
    slowProfile.delay = std::chrono::milliseconds(800);
    service().script("GET", "/api/v1/me", slowProfile);
    zuvo::testing::waitFor(tokens_->write("TB", "RB"));
    session().signedIn();
    // B's account is still loading: a send now must not carry A's row.
    const auto report = zuvo::testing::waitFor(container->read(mutationDrainerProvider)->drain());
    EXPECT_EQ(report.sentCount, 0);
    EXPECT_EQ(zuvo::testing::waitFor(container->read(eventDrainerProvider)->drain()), 0);
    EXPECT_FALSE(container->read(downloadRootProvider).has_value());

    ASSERT_TRUE(spinUntil([this] { return profileId() == QString("43"); }));
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_FALSE(QFileInfo::exists(offline("account-42")));
    EXPECT_EQ(container->read(downloadRootProvider), offline("account-43"));
    EXPECT_TRUE(service().requestsTo("POST", "/api/v1/lessons/102/progress").isEmpty());
    EXPECT_TRUE(service().requestsTo("POST", "/api/v1/events").isEmpty());
}

// Restored with the service up, the owner's folder is known as soon as the session is, before
// the account has loaded: a lesson page opened first finds the account's copies. Whatever read
// the folder before the restore does not keep its answer.
TEST_F(AccountSeparation, RestoredTheOwnersFolderIsKnownBeforeTheAccountLoads) {
    zuvo::testing::waitFor(store->setString(accountOwnerKey, "42"));
    Answer slowProfile = Answer::json(200, profileJson(42));
    slowProfile.delay = std::chrono::milliseconds(1500);
    service().script("GET", "/api/v1/me", slowProfile);
    container = makeContainer({routerProvider.overrideWithValue(navigation)});
    EXPECT_FALSE(container->read(downloadRootProvider).has_value());
    host = std::make_unique<DesktopSessionHost>(*container);
    host->start();
    ASSERT_TRUE(spinUntil([this] { return host->isRoutable(); }));
    EXPECT_FALSE(profileId().has_value());
    EXPECT_EQ(container->read(downloadRootProvider), offline("account-42"));
    ASSERT_TRUE(spinUntil([this] { return profileId() == QString("42"); }));
    EXPECT_EQ(container->read(downloadRootProvider), offline("account-42"));
}

// Started without the service, the stored owner names the account's folder; what other
// accounts left (a folder, or a file in its place) goes at the start, and a sign-out that
// cannot reach the service still removes the account's folder.
TEST_F(AccountSeparation, OfflineTheOwnersFolderIsFoundAndASignOutRemovesIt) {
    zuvo::testing::waitFor(store->setString(accountOwnerKey, "42"));
    touch(offline("account-42/102/seg-0.ts"));
    touch(offline("account-7"));
    touch(offline("account-9/5/seg-0.ts"));
    service().stop();
    startHost();
    ASSERT_TRUE(spinUntil([this] { return container->read(downloadRootProvider).has_value(); }));
    EXPECT_FALSE(profileId().has_value());
    EXPECT_EQ(container->read(downloadRootProvider), offline("account-42"));
    ASSERT_TRUE(spinUntil([this] {
        return !QFileInfo::exists(offline("account-7")) && !QFileInfo::exists(offline("account-9"));
    }));
    EXPECT_TRUE(QFileInfo::exists(offline("account-42/102/seg-0.ts")));

    EXPECT_NO_THROW(zuvo::testing::waitFor(container->read(signOutEverywhereProvider)()));
    EXPECT_FALSE(QFileInfo::exists(offline("account-42")));
    EXPECT_FALSE(session().isSignedIn());
    EXPECT_FALSE(container->read(downloadRootProvider).has_value());
    // The account load's requests to the stopped service end their retries (at most about
    // 0.9 s of back-off) before the host goes.
    spin(1500);
}
