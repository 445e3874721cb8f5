#include "zuvo_desktop/src/app/startup.h"

#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/app/zuvo_window.h"
#include "zuvo_desktop/src/platform/mpv_library.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace zuvo::desktop {

void configureApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("zuvo"));
    QCoreApplication::setApplicationVersion(BuildSettings::appVersion());
    QGuiApplication::setDesktopFileName(BuildSettings::appIdentifier());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontsAndDirection();
}

QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments) {
    ZuvoConfig::assertUsable();

    try {
        MpvLibrary::load();
    } catch (const MediaEngineError& e) {
        std::fprintf(stderr, "zuvo: the media engine is missing: %s\n", e.what());
        throw;
    }

    auto app = std::make_unique<RunningApp>();
    app->preferences = co_await data::JsonPreferencesStore::shared();
    app->windowStore = std::make_shared<DesktopWindowStore>(app->preferences);

    app->engine = std::make_unique<QQmlApplicationEngine>();
    app->window = loadRootView(*app->engine);
    co_await ZuvoWindow::bootstrap(app->window, app->windowStore);

    // The same store, behind the features' small store interfaces.
    app->appPreferences = co_await data::AppPreferences::open();

    app->appSupportFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    app->container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{});
    app->launchUri = launchUriFrom(arguments);
    co_return app;
}

} // namespace zuvo::desktop
