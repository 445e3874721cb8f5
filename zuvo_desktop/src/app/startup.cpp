/*
 * Takes the program from its arguments to a running window. A worker looks for the media engine
 * while the root window loads; then the preferences are read and the host services filled. These
 * give one list of overrides, the list gives the state container, and the telemetry, tray, session
 * and root objects are built on that container. The returned RunningApp holds the results, and a
 * failure on the way leaves the coroutine as an exception.
 */
#include "zuvo_desktop/src/app/startup.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/platform/mpv_library.h"
#include "zuvo_desktop/src/providers/composition_root.h"
#include "zuvo_tokens/src/palette.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <cstdio>
#include <exception>

namespace zuvo::desktop {

StartUpSettings StartUpSettings::standard() {
    return {.pinning = ZuvoConfig::pinning(),
            .preferencesPath = data::JsonPreferencesStore::defaultPath(),
            .appSupportFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .services = {}};
}

void configureApplication() {
    MemoryReturn::limitArenas();
    // The application data folder is derived from this name, so it must be set before
    // StartUpSettings::standard() asks for that folder.
    QCoreApplication::setApplicationName(QStringLiteral("zuvo"));
    QCoreApplication::setApplicationVersion(BuildSettings::appVersion());
    QGuiApplication::setDesktopFileName(BuildSettings::appIdentifier());
    // Otherwise closing the last window would end the program without asking the exit handlers.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontsAndDirection();
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
}

QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments) {
    return startUp(std::move(arguments), StartUpSettings::standard());
}

QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments, StartUpSettings settings) {
    ZuvoConfig::assertUsable(settings.pinning);
    // Pictures, downloads and media share one trust; the system's authorities it may need
    // are read on a thread of their own while the window is made.
    core::MediaTrust::program()->prefetch();

    // The media engine must be there, but it loads only when the first lesson opens: the worker
    // looks for its file while the root window's types compile; the window is shown only once
    // it has been found.
    struct MediaCheck {
        std::exception_ptr failure;
    };
    // The lambda captures nothing, so it can still be running if loading the window throws.
    auto mediaEngine = QtConcurrent::run([]() -> MediaCheck {
        try {
            MpvLibrary::locate();
            return {};
        } catch (...) {
            // Carried as a value: QFuture would rethrow an exception not derived from QException
            // as QUnhandledException, and the catch for MediaEngineError below would miss it.
            return {std::current_exception()};
        }
    });

    auto app = std::make_unique<RunningApp>();
    app->objects = std::make_unique<AppObjects>();
    app->objects->installToolkitTexts();
    app->engine = std::make_unique<QQmlApplicationEngine>();
    app->window = loadRootView(*app->engine, *app->objects);

    HostServices& host = app->host;
    host.preferences = co_await data::JsonPreferencesStore::load(settings.preferencesPath);
    host.windowStore = std::make_shared<DesktopWindowStore>(host.preferences);

    // Awaited rather than blocked on, so the event loop keeps running if the worker is still
    // searching.
    auto loading = qCoro(mediaEngine).waitForFinished();
    if (const MediaCheck checked = co_await std::move(loading); checked.failure) {
        // Any failure ends start-up; only MediaEngineError is also reported on stderr.
        try {
            std::rethrow_exception(checked.failure);
        } catch (const MediaEngineError& e) {
            std::fprintf(stderr, "zuvo: the media engine is missing: %s\n", e.what());
            throw;
        }
    }

    host.telemetry = std::make_shared<core::TelemetryHub>();
    core::Telemetry::install(host.telemetry);
    host.exit = std::make_shared<AppExit>();
    host.window = std::make_shared<ZuvoWindow>(host.exit);
    co_await host.window->bootstrap(app->window, host.windowStore);

    // The same store, behind the features' small store interfaces.
    host.appPreferences = std::make_shared<data::AppPreferences>(host.preferences);

    app->appSupportFolder = settings.appSupportFolder;
    // The list has to be complete before the container is made, because it is moved into it.
    auto overrides = hostOverrides(host);
    for (auto& o : app->objects->overrides()) {
        overrides.push_back(std::move(o));
    }
    const auto prefs = host.appPreferences;
    for (auto& o : zuvoDesktopOverrides(app->appSupportFolder, prefs, prefs, prefs, prefs, prefs,
                                        host.windowStore)) {
        overrides.push_back(std::move(o));
    }
    for (auto& o : settings.services) {
        overrides.push_back(std::move(o));
    }
    app->container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    app->launchUri = launchUriFrom(arguments);

    app->telemetryHost = std::make_unique<DesktopTelemetryHost>(
        *app->container, app->launchUri, app->window, [prefs] {
            // Read at each call, so a later palette choice is seen. Going through fromId gives the
            // id of the palette it resolves to, not the raw stored text.
            return tokens::ZuvoPalette::fromId(prefs->paletteId().value_or(QString())).id();
        });
    app->telemetryHost->start();
    // The tray's show and quit reach the window; quitting asks the exit handlers.
    app->trayHost = std::make_unique<DesktopTrayHost>(
        *app->container,
        [window = host.window] { core::runDetached(window->reveal(), "reveal from the tray"); },
        [window = host.window] {
            // The window is a parameter, not a capture: parameters are kept in the coroutine's
            // frame, while captures would go with the temporary lambda as the task may still be
            // suspended.
            core::runDetached(
                [](std::shared_ptr<ZuvoWindow> window) -> QCoro::Task<> {
                    auto call = window->requestQuit();
                    co_await std::move(call);
                }(window),
                "quit from the tray");
        });
    app->trayHost->start();
    app->root = std::make_unique<DesktopApp>(*app->container);
    app->versionGate = std::make_unique<DesktopVersionGate>(*app->container);
    app->root->setVersionGate(app->versionGate.get());
    app->sessionHost = std::make_unique<DesktopSessionHost>(*app->container);
    // The routed pages wait for the session's restore.
    app->root->setRoutable(false);
    // Connected before start(), so a restore that finishes at once is not missed. With the root as
    // context the connection ends when either object goes, which keeps the raw pointers valid.
    QObject::connect(app->sessionHost.get(), &DesktopSessionHost::routableChanged, app->root.get(),
                     [root = app->root.get(), session = app->sessionHost.get()] {
                         root->setRoutable(session->isRoutable());
                     });
    app->sessionHost->start();
    app->memoryReturn = std::make_unique<MemoryReturn>(app->engine.get(), app->root->router());
    // Given to the QML root last, once the gate and the routable flag are set.
    app->window->setProperty("app", QVariant::fromValue(app->root.get()));
    co_return app;
}

} // namespace zuvo::desktop
