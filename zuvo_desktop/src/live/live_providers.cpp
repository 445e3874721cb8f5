/*
 * Wires the live socket into the provider container: the settings lead to the socket, and the
 * socket to the function that watches a ticket. An empty key gives a null socket, and a null
 * socket gives an empty function, so whoever reads these values has to test them before use.
 */
#include "zuvo_desktop/src/live/live_providers.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/live/ticket_live_socket.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/service_settings.h"

namespace zuvo::desktop {

using state::Provider;
using state::Ref;

const Provider<LiveSettings> liveSettingsProvider{
    "liveSettingsProvider", [](Ref&) {
        return LiveSettings{BuildSettings::liveBaseUrl(), BuildSettings::liveAppKey()};
    }};

const Provider<std::shared_ptr<ReverbSocket>> reverbSocketProvider{
    "reverbSocketProvider", [](Ref& ref) -> std::shared_ptr<ReverbSocket> {
        const auto settings = ref.watch(liveSettingsProvider);
        if (settings.appKey.isEmpty()) {
            return nullptr;
        }
        const BroadcastAuth auth(ref.watch(apiClientProvider),
                                 ZuvoConfig::broadcastAuthUrlOf(ref.watch(apiBaseUrlProvider)));
        auto socket = std::make_shared<ReverbSocket>(
            settings.baseUrl, settings.appKey,
            [auth](QString channel, QString socketId) { return auth.call(channel, socketId); });
        // The capture keeps the socket alive until this runs. Disposal closes the streams and the
        // connection even when others still hold the socket.
        ref.onDispose([socket] { core::runDetached(socket->dispose(), "live socket"); });
        return socket;
    }};

const Provider<feature::support::TicketLiveUpdates> desktopTicketLiveUpdatesProvider{
    "desktopTicketLiveUpdatesProvider", [](Ref& ref) -> feature::support::TicketLiveUpdates {
        auto socket = ref.watch(reverbSocketProvider);
        if (!socket) {
            return {};
        }
        auto live = std::make_shared<TicketLiveSocket>(socket, unresolvableChannelId);
        // The function owns the TicketLiveSocket, which in turn shares the socket. No end callback
        // is passed on, so the caller is not told when a stream ends.
        return [live](QString reference, feature::support::TicketLiveListener listener) {
            return live->watch(std::move(reference), std::move(listener));
        };
    }};

} // namespace zuvo::desktop
