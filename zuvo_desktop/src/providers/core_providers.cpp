/*
 * Defines the providers of the program's long-lived services: tokens and session, the HTTP
 * clients, the local database with its two outgoing buffers, telemetry and the router. Each
 * factory fetches its dependencies through the Ref, so the order of creation follows from who asks
 * first, not from the order of the definitions. A request runs through the shared client, which
 * refreshes tokens over a separate client and reports an expired session to the controller. Queued
 * changes and telemetry events are stored in the database and sent by drainers, each behind a gate
 * that checks token and account. Objects built on a reference to another object share its
 * ownership, so the database outlives them.
 */
#include "zuvo_desktop/src/providers/core_providers.h"

#include "zuvo_desktop/src/providers/account_providers.h"

#include "zuvo_api/src/api/event_api.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/ulid.h"
#include "zuvo_data/src/queue/outbox_http_sender.h"
#include "zuvo_data/src/secure/secure_token_store.h"
#include "zuvo_data/src/telemetry/database_telemetry_sink.h"
#include "zuvo_data/src/telemetry/event_sender.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/platform/secure_store_keys.h"
#include "zuvo_desktop/src/providers/service_settings.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_feature_settings/src/privacy_providers.h"

#include <QRandomGenerator>

namespace zuvo::desktop {

using state::Provider;
using state::Ref;

namespace {

// Shares `owner`'s life with an object that holds a reference into it.
template <class T, class Owner>
std::shared_ptr<T> holding(T* object, std::shared_ptr<Owner> owner) {
    // The deleter carries a copy of owner, so the owner cannot go before the object does. On
    // release the object is deleted first, while what it refers to still exists. T is the concrete
    // type passed in, so the right destructor runs even if the pointer is later converted to a
    // base.
    return std::shared_ptr<T>(object, [owner](T* p) { delete p; });
}

} // namespace

const Provider<QUrl> apiBaseUrlProvider{"apiBaseUrlProvider",
                                        [](Ref&) { return BuildSettings::apiBaseUrl(); }};
const Provider<api::CertificatePinning> pinningProvider{"pinningProvider",
                                                        [](Ref&) { return ZuvoConfig::pinning(); }};

const Provider<QString> databasePathProvider{
    "databasePathProvider", [](Ref&) { return data::ZuvoDatabase::defaultPath(); }};

const Provider<std::shared_ptr<data::SecureStore>> secureStoreProvider{
    "secureStoreProvider", [](Ref&) { return platformSecureStore(); }};

const Provider<std::shared_ptr<api::TokenStore>> tokenStoreProvider{
    "tokenStoreProvider", [](Ref& ref) -> std::shared_ptr<api::TokenStore> {
        return std::make_shared<data::SecureTokenStore>(ref.watch(secureStoreProvider));
    }};

const Provider<std::shared_ptr<data::DeviceIdentity>> deviceIdentityProvider{
    "deviceIdentityProvider", [](Ref& ref) {
        return std::make_shared<data::DeviceIdentity>(ref.watch(secureStoreProvider));
    }};

const Provider<std::shared_ptr<api::HttpClient>> tokenClientProvider{
    "tokenClientProvider", [](Ref& ref) {
        auto client = api::OAuthTokenClient::createHttpClient(ref.watch(apiBaseUrlProvider),
                                                              ref.watch(pinningProvider));
        // The callback shares ownership of the client, so it is still there to be closed when the
        // provider is disposed. Whoever kept a copy then holds a closed client.
        ref.onDispose([client] { client->close(); });
        return client;
    }};

const Provider<std::shared_ptr<api::OAuthTokenClient>> oauthTokenClientProvider{
    "oauthTokenClientProvider", [](Ref& ref) {
        return std::make_shared<api::OAuthTokenClient>(ref.watch(tokenClientProvider),
                                                       BuildSettings::oauthClientId());
    }};

const Provider<std::shared_ptr<SessionController>> sessionControllerProvider{
    "sessionControllerProvider", [](Ref& ref) {
        auto controller = std::make_shared<SessionController>(ref.watch(tokenStoreProvider));
        // A bare pointer adds no owner, but it relies on the controller still being alive when the
        // dispose callbacks run.
        ref.onDispose([c = controller.get()] { c->disconnect(); });
        return controller;
    }};

const Provider<std::shared_ptr<api::ConnectivityState>> connectivityProvider{
    "connectivityProvider", [](Ref& ref) {
        auto state = std::make_shared<api::ConnectivityState>();
        // The pointer stays the same when the flag flips, so watchers would not notice by
        // themselves. Forwarding the signal is what makes them run again.
        ref.notifyOn(state.get(), &api::ConnectivityState::offlineChanged);
        return state;
    }};

const Provider<std::shared_ptr<api::HttpClient>> apiClientProvider{
    "apiClientProvider", [](Ref& ref) {
        auto session = ref.watch(sessionControllerProvider);
        auto oauth = ref.watch(oauthTokenClientProvider);
        auto tokens = ref.watch(tokenStoreProvider);
        // The client's callback must not keep the session controller alive. After the controller
        // is gone, an expiry report is dropped.
        std::weak_ptr<SessionController> weakSession = session;
        auto client = api::ZuvoApiClient::create(
            ref.watch(apiBaseUrlProvider),
            [weakSession] {
                if (auto s = weakSession.lock()) {
                    s->expired();
                }
            },
            ref.watch(pinningProvider),
            [oauth, refresh = oauth->refreshFunction()](QString refreshToken) {
                // The closure also captures oauth, though only refresh is called, so the token
                // client lives as long as this callback. That client works on tokenClientProvider,
                // so a refresh does not pass through the interceptors of the client that asked for
                // it.
                return refresh(std::move(refreshToken));
            },
            tokens);
        // The state is read, not watched. It notifies on each change of the offline flag, so a
        // watch would rebuild the shared client, and all that depends on it, whenever the
        // connection drops or returns.
        client->addInterceptor(
            std::make_shared<api::ConnectivityProbe>(ref.read(connectivityProvider)));
        return client;
    }};

const Provider<std::shared_ptr<data::ZuvoDatabase>> zuvoDatabaseProvider{
    "zuvoDatabaseProvider", [](Ref& ref) {
        auto db = std::make_shared<data::ZuvoDatabase>(ref.watch(databasePathProvider));
        return db;
    }};

const Provider<std::shared_ptr<data::MutationQueue>> mutationQueueProvider{
    "mutationQueueProvider", [](Ref& ref) {
        auto db = ref.watch(zuvoDatabaseProvider);
        // The queue works on a reference to the database, so it is returned through holding: a
        // caller that keeps just the queue keeps the database open as well.
        return holding(new data::MutationQueue(*db, QRandomGenerator::system()), db);
    }};

namespace {
// Rows go out only under the account that owns them: a token is stored and the session's
// account is known (none between another learner's sign-in and the load of their account).
QCoro::Task<bool> mayDrain(Ref ref, data::AccessTokenCheck hasToken) {
    auto checking = hasToken();
    const bool stored = co_await std::move(checking);
    // The account is read after the await, so it is the one known now and not the one from before
    // the token lookup. Token and account give true; a token without an account gives false;
    // without a token the account isn't looked at and the answer is false.
    co_return stored&& ref.read(sessionAccountProvider).has_value();
}
// Buffered events go out under no token (a guest's), or under the token of the account that
// owns them: never between another learner's sign-in and the load of their account.
QCoro::Task<bool> mayDrainEvents(Ref ref, data::AccessTokenCheck hasToken) {
    auto checking = hasToken();
    const bool stored = co_await std::move(checking);
    // Differs from mayDrain only when no token is stored: then the answer is true, whatever the
    // account. With a token, an account gives true and a missing account gives false, so the
    // events wait for a later drain.
    co_return !stored || ref.read(sessionAccountProvider).has_value();
}
} // namespace

const Provider<std::shared_ptr<data::MutationDrainer>> mutationDrainerProvider{
    "mutationDrainerProvider", [](Ref& ref) {
        auto queue = ref.watch(mutationQueueProvider);
        auto client = ref.watch(apiClientProvider);
        // Ownership forms a chain: the drainer holds the queue, and the queue's own deleter holds
        // the database. Keeping the drainer is enough to keep all three.
        return holding(new data::MutationDrainer(
                           *queue, data::httpOutboxSender(client),
                           [ref, has = data::storedAccessToken(ref.read(tokenStoreProvider))] {
                               // The token check is made once, with the drainer, but the account
                               // is read anew on each call. mayDrain takes both arguments by
                               // value, so its frame does not depend on this closure while it is
                               // suspended.
                               return mayDrain(ref, has);
                           }),
                       queue);
    }};

const Provider<std::shared_ptr<data::EventBuffer>> eventBufferProvider{
    "eventBufferProvider", [](Ref& ref) {
        auto db = ref.watch(zuvoDatabaseProvider);
        // The buffer refers to the same database object as the mutation queue and keeps it alive
        // in the same way.
        return holding(new data::EventBuffer(*db), db);
    }};

const Provider<std::shared_ptr<data::EventDrainer>> eventDrainerProvider{
    "eventDrainerProvider", [](Ref& ref) {
        auto events = std::make_shared<api::EventApi>(ref.watch(apiClientProvider));
        auto buffer = ref.watch(eventBufferProvider);
        // Consent is looked up on each call, so a change of the setting counts from the next check
        // without rebuilding the drainer.
        auto optedOut = [ref] {
            return ref.read(feature::settings::analyticsConsentProvider)->analyticsOptedOut();
        };
        auto gate = [ref, has = data::storedAccessToken(ref.read(tokenStoreProvider))] {
            return mayDrainEvents(ref, has);
        };
        // The drainer gets two separate conditions: optedOut answers for the learner's consent,
        // gate for whose token the events would travel under. It keeps a reference to the buffer,
        // hence holding.
        return holding(
            new data::EventDrainer(*buffer, data::eventApiSender(events), optedOut, gate), buffer);
    }};

const Provider<QString> analyticsSessionProvider{"analyticsSessionProvider",
                                                 [](Ref&) { return core::Ulid::mint(); }};

const Provider<std::shared_ptr<core::TelemetrySink>> telemetrySinkProvider{
    "telemetrySinkProvider", [](Ref& ref) -> std::shared_ptr<core::TelemetrySink> {
        auto buffer = ref.watch(eventBufferProvider);
        auto session = ref.watch(analyticsSessionProvider);
        auto optedOut = [ref] {
            return ref.read(feature::settings::analyticsConsentProvider)->analyticsOptedOut();
        };
        // The drainer is looked up when a flush happens, not when the sink is made. Installing
        // telemetry at startup thus needs just the database and the session id, not the HTTP
        // client that the drainer brings with it.
        auto flush = [ref] {
            auto drainer = ref.read(eventDrainerProvider);
            // The drainer is passed as a parameter and not captured. A coroutine copies its
            // parameters into its frame, but captures stay in the lambda object, which is a
            // temporary here and is gone while the drain may still be suspended.
            core::runDetached(
                [](std::shared_ptr<data::EventDrainer> d) -> QCoro::Task<> {
                    auto drainTask = d->drain();
                    co_await std::move(drainTask);
                }(drainer),
                "telemetry flush");
        };
        return holding(new data::DatabaseTelemetrySink(*buffer, session, optedOut, flush), buffer);
    }};

const Provider<QString> appBuildVersionProvider{"appBuildVersionProvider",
                                                [](Ref&) { return BuildSettings::appVersion(); }};
const Provider<domain::ZuvoPlatform> appPlatformProvider{
    "appPlatformProvider",
    [](Ref&) { return domain::ZuvoPlatform(domain::ZuvoPlatform::windows); }};

const Provider<std::shared_ptr<ui::TelemetryObserver>> telemetryObserverProvider{
    "telemetryObserverProvider", [](Ref&) { return std::make_shared<ui::TelemetryObserver>(); }};

const Provider<std::shared_ptr<DesktopWindowStore>> windowStoreProvider =
    Provider<std::shared_ptr<DesktopWindowStore>>::port("windowStoreProvider");

// Needs windowStoreProvider to be bound first, since that port has no default.
const Provider<std::optional<QString>> initialLocationProvider{
    "initialLocationProvider",
    [](Ref& ref) { return ref.watch(windowStoreProvider)->lastRoute(); }};

const Provider<std::shared_ptr<Navigation>> routerProvider{
    "routerProvider", [](Ref& ref) -> std::shared_ptr<Navigation> {
        auto store = ref.watch(windowStoreProvider);
        auto session = ref.watch(sessionControllerProvider);
        auto initial = ref.watch(initialLocationProvider);
        auto observer = ref.watch(telemetryObserverProvider);
        // initial is a local copy, so moving from it leaves the value cached by
        // initialLocationProvider intact.
        auto navigation = std::make_shared<DesktopRouter>(std::move(initial), session, ref,
                                                          DesktopRouter::Observers{observer});
        // The callback owns the store, and each write is detached, so navigating does not wait for
        // the route to be saved.
        attachRouteMemory(*navigation, [store](const QString& location) {
            core::runDetached(store->rememberRoute(location), "route memory");
        });
        return navigation;
    }};

const Provider<std::shared_ptr<DesktopToaster>> desktopToasterProvider =
    Provider<std::shared_ptr<DesktopToaster>>::port("desktopToasterProvider");
const Provider<std::shared_ptr<data::RecentSearchStore>> recentSearchStoreProvider =
    Provider<std::shared_ptr<data::RecentSearchStore>>::port("recentSearchStoreProvider");
const Provider<std::shared_ptr<data::SearchRepository>> searchRepositoryProvider =
    Provider<std::shared_ptr<data::SearchRepository>>::port("searchRepositoryProvider");
const Provider<std::shared_ptr<data::NotificationRepository>> notificationRepositoryProvider =
    Provider<std::shared_ptr<data::NotificationRepository>>::port("notificationRepositoryProvider");

// Unlike the ports above, this one can be read unbound. Callers have to handle nullopt.
const Provider<std::optional<QString>> appSupportRootProvider{
    "appSupportRootProvider", [](Ref&) -> std::optional<QString> { return std::nullopt; }};

} // namespace zuvo::desktop
