#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/app/desktop_app.h"
#include "zuvo_desktop/src/app/startup.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/platform/mpv_library.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/service_settings.h"

#include "zuvo_testing/support/wait_for.h"

#include "zuvo_testing/src/fake_service.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

TEST(StartUp, WithoutPinsStopsBeforeAnyWindowExists) {
    // The test build's own pins (those of the end-to-end service) are left out.
    StartUpSettings settings = StartUpSettings::standard();
    settings.pinning = {};
    const auto windowsBefore = QGuiApplication::topLevelWindows().size();
    try {
        zuvo::testing::waitFor(startUp({"zuvo://courses/x"}, std::move(settings)));
        FAIL() << "start-up went on without pins";
    } catch (const PinningOffError& e) {
        EXPECT_STREQ(e.what(), "release build has no ZUVO_TLS_PINS; certificate pinning is off");
    }
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windowsBefore);
}

namespace {

struct RecordingSink : zuvo::core::TelemetrySink {
    QStringList names;
    void record(zuvo::core::TelemetryEvent event) override { names.append(event.name); }
};

} // namespace

TEST(StartUp, StartsAndStopsTwiceInOneProcessFreeingWhatItMade) {
    QTemporaryDir home;
    // The local test service answers at once: a request the shell starts (the cart) ends
    // instead of waiting out a retry back-off at the stop.
    zuvo::testing::FakeService service;
    auto settings = [&home, &service] {
        // Nothing reaches beyond this machine or the temporary folder.
        return StartUpSettings{
            .pinning = {.pins = {service.certificatePem()}},
            .preferencesPath = home.filePath(QStringLiteral("preferences.json")),
            .appSupportFolder = home.path(),
            .services = {
                apiBaseUrlProvider.overrideWithValue(service.apiBaseUrl()),
                // Unstamped: no version check, whose retries would still wait at the stop.
                appBuildVersionProvider.overrideWithValue(QStringLiteral("0.0.0+0")),
                databasePathProvider.overrideWithValue(home.filePath("zuvo.sqlite")),
                secureStoreProvider.overrideWith([&home](zuvo::state::Ref&) {
                    return std::make_shared<zuvo::data::SecureStore>(
                        home.filePath("secure.bin"),
                        std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
                }),
            }};
    };
    const auto windowsBefore = QGuiApplication::topLevelWindows().size();
    auto sink = std::make_shared<RecordingSink>();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto app = zuvo::testing::waitFor(startUp({"zuvo://courses/x"}, settings()));
        ASSERT_TRUE(app && app->window);
        EXPECT_TRUE(app->window->isVisible());
        EXPECT_EQ(app->launchUri, QUrl("zuvo://courses/x"));

        // Handed out through the container.
        auto& container = *app->container;
        EXPECT_EQ(container.read(mainWindowProvider)->window(), app->window);
        EXPECT_EQ(container.read(appExitProvider), app->host.exit);
        EXPECT_EQ(container.read(zuvo::ui::programExitProvider), app->host.exit);
        EXPECT_EQ(container.read(preferencesStoreProvider), app->host.preferences);
        EXPECT_EQ(container.read(windowStoreProvider), app->host.windowStore);
        container.read(telemetryHubProvider)->setSink(sink);
        zuvo::core::Telemetry::track(QStringLiteral("run.started"));
        EXPECT_EQ(sink->names.size(), run + 1);

        // What the first run remembered, the second reads; a write still pending at the stop
        // is finished by it.
        const auto prefs = container.read(appPreferencesProvider);
        if (run == 0) {
            zuvo::core::runDetached(prefs->rememberSearch(QStringLiteral("صرف فعل")));
        } else {
            EXPECT_EQ(prefs->recentSearches(), QStringList{QStringLiteral("صرف فعل")});
        }

        // The search overlay is made while it is open, over the window, and goes once closed.
        auto* desktop = app->window->property("app").value<DesktopApp*>();
        ASSERT_NE(desktop, nullptr);
        EXPECT_EQ(app->window->findChild<QObject*>(QStringLiteral("searchOverlay")), nullptr);
        desktop->overlays()->openSearch();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QObject* popup = app->window->findChild<QObject*>(QStringLiteral("searchOverlay"));
            return popup && popup->property("opened").toBool();
        }));
        QObject* popup = app->window->findChild<QObject*>(QStringLiteral("searchOverlay"));
        ASSERT_NE(popup, nullptr);
        auto* layer = popup->property("parent").value<QQuickItem*>();
        ASSERT_NE(layer, nullptr);
        EXPECT_STREQ(layer->metaObject()->className(), "QQuickOverlay");
        desktop->overlays()->closeSearch();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !app->window->findChild<QObject*>(QStringLiteral("searchOverlay")); }));

        // The first drain and flush end before the program stops.
        auto outbox = container.read(mutationDrainerProvider);
        auto events = container.read(eventDrainerProvider);
        for (int i = 0; i < 1000 && (outbox->isBusy() || events->isBusy()); ++i) {
            QTest::qWait(10);
        }
        QPointer<QQuickWindow> window = app->window;
        app.reset();
        // A write the stop finished (the window's bounds, saved as it closed) hands its caller
        // back through the event loop: let it end rather than leave it waiting at exit.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windowsBefore);
        zuvo::core::Telemetry::track(QStringLiteral("run.stopped"));
        EXPECT_EQ(sink->names.size(), run + 1) << "no hub outlives its run";
    }
}

TEST(StartUp, WithoutTheMediaEngineStopsBeforeTheWindowShows) {
    QTemporaryDir home;
    qputenv("LIBMPV_LIBRARY_PATH", home.filePath(QStringLiteral("libmpv.so.2")).toLocal8Bit());
    StartUpSettings settings{.pinning = {.pins = {QStringLiteral("a pin")}},
                             .preferencesPath = home.filePath(QStringLiteral("preferences.json")),
                             .appSupportFolder = home.path(),
                             .services = {}};
    try {
        zuvo::testing::waitFor(startUp({}, std::move(settings)));
        ADD_FAILURE() << "start-up went on without the media engine";
    } catch (const MediaEngineError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(home.filePath("libmpv.so.2"))) << e.what();
    }
    qunsetenv("LIBMPV_LIBRARY_PATH");
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        EXPECT_FALSE(window->isVisible());
    }
}
