/*
 * Defines the ports for the objects start-up makes and builds the overrides that bind them. A port
 * is given only its name here; its value comes from the `HostServices` passed to `hostOverrides`,
 * so the overrides must reach the container before one of these providers is used.
 */
#include "zuvo_desktop/src/providers/host_providers.h"

#include "zuvo_desktop/src/providers/core_providers.h"

namespace zuvo::desktop {

using state::Provider;

const Provider<std::shared_ptr<data::KeyValueStore>> preferencesStoreProvider =
    Provider<std::shared_ptr<data::KeyValueStore>>::port("preferencesStoreProvider");
const Provider<std::shared_ptr<data::AppPreferences>> appPreferencesProvider =
    Provider<std::shared_ptr<data::AppPreferences>>::port("appPreferencesProvider");
const Provider<std::shared_ptr<core::TelemetryHub>> telemetryHubProvider =
    Provider<std::shared_ptr<core::TelemetryHub>>::port("telemetryHubProvider");
const Provider<std::shared_ptr<AppExit>> appExitProvider =
    Provider<std::shared_ptr<AppExit>>::port("appExitProvider");
const Provider<std::shared_ptr<ZuvoWindow>> mainWindowProvider =
    Provider<std::shared_ptr<ZuvoWindow>>::port("mainWindowProvider");

// `host.exit` is bound twice, to this package's provider and to the UI package's, so both hand out
// the same `AppExit`.
std::vector<state::Override> hostOverrides(const HostServices& host) {
    return {
        preferencesStoreProvider.overrideWithValue(host.preferences),
        appPreferencesProvider.overrideWithValue(host.appPreferences),
        telemetryHubProvider.overrideWithValue(host.telemetry),
        appExitProvider.overrideWithValue(host.exit),
        ui::programExitProvider.overrideWithValue(host.exit),
        mainWindowProvider.overrideWithValue(host.window),
    };
}

} // namespace zuvo::desktop
