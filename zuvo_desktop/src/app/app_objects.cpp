/*
 * Gives the QML engine and the state container pointers to the same theme and snack queue, so a
 * change on one side shows on the other.
 */
#include "zuvo_desktop/src/app/app_objects.h"

#include "zuvo_tokens/src/engine_objects.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace zuvo::desktop {

void AppObjects::giveTo(QQmlEngine& engine) {
    tokens::giveToEngine(engine, theme);
    tokens::giveToEngine(engine, snack);
    tokens::giveToEngine(engine, firstFrame);
    // A factory already set is kept. The engine does not own this one, so the object must outlive
    // it.
    if (!engine.networkAccessManagerFactory()) {
        engine.setNetworkAccessManagerFactory(&images);
    }
}

std::vector<state::Override> AppObjects::overrides() {
    std::vector<state::Override> out;
    out.push_back(tokens::themeProvider.overrideWithValue(&theme));
    out.push_back(ui::snackQueueProvider.overrideWithValue(&snack));
    return out;
}

void AppObjects::installToolkitTexts() {
    // Where the translation file is missing, loading fails and the toolkit keeps its built-in
    // texts.
    if (toolkitTexts_.load(QLocale(QLocale::Persian, QLocale::Iran), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkitTexts_);
    }
}

} // namespace zuvo::desktop
