#pragma once

#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_desktop/src/app/app_objects.h"
#include "zuvo_desktop/src/app/desktop_app.h"
#include "zuvo_desktop/src/app/memory_return.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/session/desktop_session_host.h"
#include "zuvo_desktop/src/telemetry/desktop_telemetry_host.h"
#include "zuvo_desktop/src/tray/desktop_tray.h"
#include "zuvo_state/src/container.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>

namespace zuvo::desktop {

// What start-up leaves running: the host services, the window, the state container and the
// launch link. Released in the reverse order of its members: the container first, then the
// window and its engine, then the host services (the preferences last, their pending writes
// finished).
struct RunningApp {
    // Shared by the window and the container; go last.
    std::unique_ptr<AppObjects> objects;
    HostServices host;
    QString appSupportFolder;
    QUrl launchUri;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::unique_ptr<state::ProviderContainer> container;
    // The application root's model (router, routable); goes before the container.
    std::unique_ptr<DesktopApp> root;
    std::unique_ptr<DesktopVersionGate> versionGate;
    // The session's background work and its consequences; go first.
    std::unique_ptr<DesktopTelemetryHost> telemetryHost;
    std::unique_ptr<DesktopTrayHost> trayHost;
    std::unique_ptr<DesktopSessionHost> sessionHost;
    // Hands memory back after pages go.
    std::unique_ptr<MemoryReturn> memoryReturn;
};

// Where start-up reads its pins and keeps its files (tests give their own).
struct StartUpSettings {
    api::CertificatePinning pinning;
    QString preferencesPath;
    QString appSupportFolder;
    // Where the services are (tests bind local ones); none = the build's and the user's.
    std::vector<state::Override> services;

    // The build's pins and the user's folders.
    static StartUpSettings standard();
};

// Names, layout direction and fonts of the application object; no quit on the last window
// closed (the exit is asked of the exit handlers).
void configureApplication();

// The start-up sequence, each step awaited before the next: the pin check and the media
// engine before any window; then the preferences, the window, the state container.
// `arguments` excludes the program name.
QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments);
QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments, StartUpSettings settings);

} // namespace zuvo::desktop
