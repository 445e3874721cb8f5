/*
 * Passes the palette's index to the view and the view's choice to the PaletteController, and keeps
 * no palette itself. Without a container ref the index is 0, storedOnAccount is false and choose
 * does nothing. The view is told to read again when either the palette or the account provider
 * changes, since the two properties depend on one each.
 */
#include "zuvo_feature_settings/src/appearance_page.h"

#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/settings_pages.h"

namespace zuvo::feature::settings {

AppearancePage::AppearancePage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    // The account a choice goes to follows the signed-in profile.
    account_ = ref()->subscribe(paletteAccountProvider, [this](const auto&) { emit changed(); });
    connect(ref()->read(paletteProvider).get(), &PaletteController::stateChanged, this,
            &AppearancePage::changed);
}

int AppearancePage::currentIndex() const {
    return ref() ? ref()->read(paletteProvider)->state().index() : 0;
}

bool AppearancePage::storedOnAccount() const {
    return ref() && ref()->read(paletteAccountProvider);
}

void AppearancePage::choose(int index) {
    if (ref()) {
        ref()->read(paletteProvider)->chooseIndex(index);
    }
}

const ui::PageType appearancePage{"qrc:/qt/qml/Zuvo/Feature/Settings/AppearanceScreen.qml",
                                  &ui::makePage<AppearancePage>};

} // namespace zuvo::feature::settings
