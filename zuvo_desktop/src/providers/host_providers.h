#pragma once

// What the running program makes at start-up and owns for the whole run, handed out through
// the container: each is a port that `hostOverrides` binds.

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_data/src/prefs/key_value_store.h"
#include "zuvo_desktop/src/app/app_exit.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_desktop/src/app/zuvo_window.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <vector>

namespace zuvo::desktop {

// Made in this order by start-up and released in the reverse order.
struct HostServices {
    std::shared_ptr<data::KeyValueStore> preferences;
    std::shared_ptr<data::AppPreferences> appPreferences;
    std::shared_ptr<DesktopWindowStore> windowStore;
    std::shared_ptr<core::TelemetryHub> telemetry; // also behind core::Telemetry's front door
    std::shared_ptr<AppExit> exit;
    std::shared_ptr<ZuvoWindow> window;
};

extern const state::Provider<std::shared_ptr<data::KeyValueStore>> preferencesStoreProvider;
extern const state::Provider<std::shared_ptr<data::AppPreferences>> appPreferencesProvider;
extern const state::Provider<std::shared_ptr<core::TelemetryHub>> telemetryHubProvider;
extern const state::Provider<std::shared_ptr<AppExit>> appExitProvider;
extern const state::Provider<std::shared_ptr<ZuvoWindow>> mainWindowProvider;

// Binds the providers above to `host` (the composition root binds the window store).
std::vector<state::Override> hostOverrides(const HostServices& host);

} // namespace zuvo::desktop
