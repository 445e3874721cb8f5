#pragma once

// The live socket, present only when the build has a live application key, and the ticket
// live updates over it.

#include "zuvo_desktop/src/live/reverb_socket.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_state/src/container.h"

#include <QString>
#include <QUrl>
#include <memory>

namespace zuvo::desktop {

struct LiveSettings {
    QUrl baseUrl;
    QString appKey; // empty: live updates off
    bool operator==(const LiveSettings&) const = default;
};

// The live socket build settings unless a test binds others.
extern const state::Provider<LiveSettings> liveSettingsProvider;
// The socket, or none when the application key is empty; disposed with the API client.
extern const state::Provider<std::shared_ptr<ReverbSocket>> reverbSocketProvider;
// `TicketLiveSocket::watch` over the socket with the desktop resolver, or none without one.
extern const state::Provider<feature::support::TicketLiveUpdates> desktopTicketLiveUpdatesProvider;

} // namespace zuvo::desktop
