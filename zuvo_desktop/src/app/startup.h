#pragma once

#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_data/src/prefs/key_value_store.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_state/src/container.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>

namespace zuvo::desktop {

// What start-up leaves running: the preferences, the window, the state container and the
// launch link.
struct RunningApp {
    std::shared_ptr<data::KeyValueStore> preferences;
    std::shared_ptr<data::AppPreferences> appPreferences;
    std::shared_ptr<DesktopWindowStore> windowStore;
    QString appSupportFolder;
    QUrl launchUri;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::unique_ptr<state::ProviderContainer> container;
};

// Names, layout direction and fonts of the application object; no quit on the last window
// closed (the exit is asked of the exit handlers).
void configureApplication();

// The start-up sequence, each step awaited before the next: the pin check and the media
// engine before any window; then the preferences, the window, the state container.
// `arguments` excludes the program name.
QCoro::Task<std::unique_ptr<RunningApp>> startUp(QStringList arguments);

} // namespace zuvo::desktop
