#pragma once

#include "zuvo_desktop/src/live/reverb_socket.h"
#include "zuvo_desktop/src/live/ticket_live_events.h"
#include "zuvo_feature_support/src/support_providers.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// From a ticket reference to the numeric id of its channel, or nothing.
using ChannelIdResolver = std::function<QCoro::Task<std::optional<qint64>>(QString reference)>;

// The live events of tickets, from their private channels "private-tickets.<id>".
class TicketLiveSocket {
public:
    TicketLiveSocket(std::shared_ptr<ReverbSocket> socket, ChannelIdResolver resolver)
        : socket_(std::move(socket)), resolver_(std::move(resolver)) {}

    // Calls `listener` with each event of the ticket until the handle is dropped; `onDone`
    // when the stream ends (at once when the reference gives no channel).
    std::shared_ptr<void> watch(QString reference, feature::support::TicketLiveListener listener,
                                std::function<void()> onDone = {}) const;

private:
    std::shared_ptr<ReverbSocket> socket_;
    ChannelIdResolver resolver_;
};

// The desktop build's resolver: a ticket's public number does not give its channel id.
QCoro::Task<std::optional<qint64>> unresolvableChannelId(QString reference);

} // namespace zuvo::desktop
