#pragma once

#include "zuvo_desktop/src/app/app_objects.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

namespace zuvo::desktop {

// The bundled fonts (Vazirmatn, Material Icons) and the application-wide right-to-left
// layout; called once after the application object exists. Answers the loaded families.
QStringList installFontsAndDirection();

// Registers every QML module the pages import (Zuvo.Tokens, Zuvo.Ui, Zuvo.Player, the feature
// modules and Zuvo.Desktop); safe to call again.
void registerQmlModule();
// The URIs of the modules registerQmlModule() registers.
QStringList registeredQmlModules();

// Loads the hidden root window of the QML module Zuvo.Desktop into the engine, which is given
// `objects` first; their first-frame flag waits for the window. Throws std::runtime_error
// when it does not load.
QQuickWindow* loadRootView(QQmlApplicationEngine& engine, AppObjects& objects);

} // namespace zuvo::desktop
