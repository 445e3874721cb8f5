/*
 * Gives the settings pages QML access to the palette, notification and privacy controllers, each
 * looked up through the page's ref when asked for. The constructor turns provider and controller
 * changes into the page's own signals, so that QML reads the matching property again. Without a
 * ref the pointers are null and storedOnAccount is false.
 */
#include "zuvo_feature_settings/src/settings_actions.h"

#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_settings/src/settings_pages.h"

namespace zuvo::feature::settings {

SettingsActions::SettingsActions(ui::PageHost& host, bool channels) : ui::PageObject(host) {
    if (ref()) {
        // The account a choice goes to follows the signed-in profile.
        account_ = ref()->subscribe(paletteAccountProvider,
                                    [this](const auto&) { emit storedOnAccountChanged(); });
        // Only the page that follows the channels connects here; on a page built with false,
        // channelsChanged is not emitted.
        if (channels) {
            connect(ref()->read(notificationSettingsProvider).get(),
                    &NotificationSettingsController::stateChanged, this,
                    &SettingsActions::channelsChanged);
        }
    }
}

ui::ZuvoFailure SettingsActions::channelsFailure() const {
    // channels() may return null; qobject_cast passes null through, which gives a ZuvoFailure
    // built from nullptr.
    auto* c = qobject_cast<NotificationSettingsController*>(channels());
    return ui::ZuvoFailure(c ? c->state().failure : nullptr);
}

QObject* SettingsActions::palette() const {
    return ref() ? ref()->read(paletteProvider).get() : nullptr;
}

bool SettingsActions::storedOnAccount() const {
    return ref() && ref()->read(paletteAccountProvider);
}

QObject* SettingsActions::channels() const {
    return ref() ? ref()->read(notificationSettingsProvider).get() : nullptr;
}

QObject* SettingsActions::privacy() const {
    return ref() ? ref()->read(privacyProvider).get() : nullptr;
}

const ui::PageType appearancePage{
    "qrc:/qt/qml/Zuvo/Feature/Settings/AppearanceScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new SettingsActions(host, false); }};
// The true makes this page follow the channels' state, which keeps channelsFailure current.
const ui::PageType notificationsPage{
    "qrc:/qt/qml/Zuvo/Feature/Settings/NotificationsScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new SettingsActions(host, true); }};
const ui::PageType privacyPage{
    "qrc:/qt/qml/Zuvo/Feature/Settings/PrivacyScreen.qml",
    [](ui::PageHost& host) -> ui::PageObject* { return new SettingsActions(host, false); }};

} // namespace zuvo::feature::settings
