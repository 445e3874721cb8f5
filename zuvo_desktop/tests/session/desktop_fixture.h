#pragma once

// A desktop state container over the local service: real providers, with the service's
// address and certificate, an in-memory token store, and a database, preferences and secure
// store in a temporary folder.

#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/providers/repository_providers.h"
#include "zuvo_desktop/src/providers/service_settings.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QTemporaryDir>
#include <QTimer>

namespace zuvo::testing {

class NoPrivacy final : public data::PrivacyRepository {
public:
    data::Outcome<domain::PrivacySettings> settings() override {
        co_return core::Err{core::ServerUnreachable::make()};
    }
    data::Outcome<domain::PrivacySettings> setAnalytics(bool) override {
        co_return core::Err{core::ServerUnreachable::make()};
    }
};

class DesktopTest : public zuvo::testing::FakeServiceTest {
protected:
    ~DesktopTest() override { core::Telemetry::install(nullptr); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store = zuvo::testing::waitFor(
            data::JsonPreferencesStore::load(dir.filePath("preferences.json")));
        prefs = std::make_shared<data::AppPreferences>(store);
        windowStore = std::make_shared<desktop::DesktopWindowStore>(store);
    }
    // Writes a test started (the preferences' persist on their worker) land before the test's
    // objects go, so no task is left waiting on a worker: the worker takes writes in order, so
    // one more, awaited, comes back after them.
    void TearDown() override {
        if (store) {
            zuvo::testing::waitFor(
                store->setString(QStringLiteral("zuvo.test.drained"), QStringLiteral("yes")));
        }
        spin(100);
    }

    // The bindings every desktop test needs, then `extra` (which replaces a binding of the same
    // provider).
    std::vector<state::Override> bindings(std::vector<state::Override> extra = {}) {
        using namespace zuvo::desktop;
        std::vector<state::Override> all{
            apiBaseUrlProvider.overrideWithValue(service().apiBaseUrl()),
            pinningProvider.overrideWithValue(pinning()),
            databasePathProvider.overrideWithValue(dir.filePath("zuvo.sqlite")),
            secureStoreProvider.overrideWith([this](state::Ref&) {
                return std::make_shared<data::SecureStore>(
                    dir.filePath("secure.bin"),
                    std::make_shared<data::FixedKeySource>(QByteArray(32, 'k')));
            }),
            tokenStoreProvider.overrideWithValue(tokens_),
            windowStoreProvider.overrideWithValue(windowStore),
            preferencesStoreProvider.overrideWithValue(store),
            telemetryHubProvider.overrideWithValue(hub),
            appExitProvider.overrideWithValue(exit),
            appSupportRootProvider.overrideWithValue(dir.filePath("support")),
            feature::settings::analyticsConsentProvider.overrideWithValue(prefs),
            feature::settings::appearanceStoreProvider.overrideWithValue(prefs),
            // The account load starts a privacy load it does not wait for; this one ends at
            // once, so nothing is left running when a test ends. Tests of privacy bind the
            // service's own.
            feature::settings::privacyRepositoryProvider.overrideWithValue(
                std::make_shared<NoPrivacy>()),
            feature::auth::authRepositoryProvider.overrideWith(
                [](state::Ref& ref) { return ref.watch(authRepositoryImplProvider); }),
        };
        for (auto& o : extra) {
            std::erase_if(all, [&](const state::Override& a) { return a.target() == o.target(); });
            all.push_back(std::move(o));
        }
        return all;
    }

    std::unique_ptr<state::ProviderContainer>
    makeContainer(std::vector<state::Override> extra = {}) {
        return std::make_unique<state::ProviderContainer>(bindings(std::move(extra)));
    }

    static void spin(int ms) {
        QTimer t;
        t.setSingleShot(true);
        t.start(ms);
        zuvo::testing::waitFor([](QTimer& timer) -> QCoro::Task<> { co_await timer; }(t));
    }
    // Runs the event loop until `done` or about `ms`.
    static bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
        for (int waited = 0; !done() && waited < ms; waited += 10) {
            spin(10);
        }
        return done();
    }

    QTemporaryDir dir;
    std::shared_ptr<data::JsonPreferencesStore> store;
    std::shared_ptr<data::AppPreferences> prefs;
    std::shared_ptr<desktop::DesktopWindowStore> windowStore;
    // Behind the front door for the test's life.
    std::shared_ptr<core::TelemetryHub> hub = [] {
        auto h = std::make_shared<core::TelemetryHub>();
        core::Telemetry::install(h);
        return h;
    }();
    std::shared_ptr<desktop::AppExit> exit = std::make_shared<desktop::AppExit>();
};

} // namespace zuvo::testing
