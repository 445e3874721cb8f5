#pragma once

// The long-lived services of the desktop build, each created on first read and kept as long
// as the container. The host ports at the end have no default: the composition root binds them.

#include "zuvo_api/src/client/connectivity_probe.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/oauth_token_client.h"
#include "zuvo_api/src/client/token_store.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/notifications/notification_repositories.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_data/src/queue/mutation_drainer.h"
#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_data/src/telemetry/event_buffer.h"
#include "zuvo_data/src/telemetry/event_drainer.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_desktop/src/platform/desktop_toaster.h"
#include "zuvo_desktop/src/providers/navigation.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_domain/src/platform/platform.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/telemetry_observer.h"

#include <QString>
#include <memory>
#include <optional>

namespace zuvo::desktop {

// One secure store file serves the token store and the device identity.
extern const state::Provider<std::shared_ptr<data::SecureStore>> secureStoreProvider;
extern const state::Provider<std::shared_ptr<api::TokenStore>> tokenStoreProvider;
extern const state::Provider<std::shared_ptr<data::DeviceIdentity>> deviceIdentityProvider;

// The token endpoint's client: "Accept: application/json", pinned, no interceptors.
extern const state::Provider<std::shared_ptr<api::HttpClient>> tokenClientProvider;
extern const state::Provider<std::shared_ptr<api::OAuthTokenClient>> oauthTokenClientProvider;
extern const state::Provider<std::shared_ptr<SessionController>> sessionControllerProvider;
// The offline flag; it notifies on every change.
extern const state::Provider<std::shared_ptr<api::ConnectivityState>> connectivityProvider;
// The shared client of every endpoint class, its connectivity probe last.
extern const state::Provider<std::shared_ptr<api::HttpClient>> apiClientProvider;

extern const state::Provider<std::shared_ptr<data::ZuvoDatabase>> zuvoDatabaseProvider;
extern const state::Provider<std::shared_ptr<data::MutationQueue>> mutationQueueProvider;
extern const state::Provider<std::shared_ptr<data::MutationDrainer>> mutationDrainerProvider;
extern const state::Provider<std::shared_ptr<data::EventBuffer>> eventBufferProvider;
extern const state::Provider<std::shared_ptr<data::EventDrainer>> eventDrainerProvider;
// One ULID for the life of the process.
extern const state::Provider<QString> analyticsSessionProvider;
// The buffered sink the telemetry host installs.
extern const state::Provider<std::shared_ptr<core::TelemetrySink>> telemetrySinkProvider;
extern const state::Provider<QString> appBuildVersionProvider;
extern const state::Provider<domain::ZuvoPlatform> appPlatformProvider;

// Records "screen.viewed" for each page the router shows; one for the run.
extern const state::Provider<std::shared_ptr<ui::TelemetryObserver>> telemetryObserverProvider;

extern const state::Provider<std::shared_ptr<DesktopWindowStore>> windowStoreProvider;
// The last remembered route; none when nothing is stored.
extern const state::Provider<std::optional<QString>> initialLocationProvider;
// Where the program is; every location outside "/auth/" is remembered in the window store.
extern const state::Provider<std::shared_ptr<Navigation>> routerProvider;

extern const state::Provider<std::shared_ptr<DesktopToaster>> desktopToasterProvider;
extern const state::Provider<std::shared_ptr<data::RecentSearchStore>> recentSearchStoreProvider;
extern const state::Provider<std::shared_ptr<data::SearchRepository>> searchRepositoryProvider;
extern const state::Provider<std::shared_ptr<data::NotificationRepository>>
    notificationRepositoryProvider;
// The application-support folder; none unless bound.
extern const state::Provider<std::optional<QString>> appSupportRootProvider;

} // namespace zuvo::desktop
